#include "session/Json.h"

#include <utility>

TJson TJson::Z(double Hodnota) {
    TJson J;
    J.Druh = Cislo;
    J.Hodnota = Hodnota;
    return J;
}

TJson TJson::Z(const std::string& Retazec) {
    TJson J;
    J.Druh = Text;
    J.Retazec = Retazec;
    return J;
}

TJson TJson::NovyObjekt() {
    TJson J;
    J.Druh = Objekt;
    return J;
}

TJson TJson::NovyZoznam() {
    TJson J;
    J.Druh = Zoznam;
    return J;
}

const TJson* TJson::Clen(const std::string& Kluc) const {
    if (Druh != Objekt)
        return nullptr;
    // The last of equal names wins, as in most readers of JSON.
    for (std::size_t I = Kluce.size(); I-- > 0;)
        if (Kluce[I] == Kluc)
            return &Prvky[I];
    return nullptr;
}

TJson& TJson::Pridaj(const std::string& Kluc, TJson Hodnota) {
    Kluce.push_back(Kluc);
    Prvky.push_back(std::move(Hodnota));
    return Prvky.back();
}

TJson& TJson::Pridaj(TJson Hodnota) {
    Prvky.push_back(std::move(Hodnota));
    return Prvky.back();
}
