// A JSON value as plain data, so that what a session file says can be checked
// without any toolkit. The file's text is parsed and written elsewhere.
#pragma once

#include <string>
#include <vector>

struct TJson {
    enum TDruh { Null, Bool, Cislo, Text, Zoznam, Objekt };
    TDruh Druh = Null;
    bool Pravda = false;
    double Hodnota = 0;
    std::string Retazec;
    std::vector<TJson> Prvky;       // of a list, or the members' values of an object
    std::vector<std::string> Kluce; // the members' names of an object, in file order

    static TJson Z(double Hodnota);
    static TJson Z(const std::string& Retazec);
    static TJson Z(const char* Retazec) { return Z(std::string(Retazec)); }
    static TJson NovyObjekt();
    static TJson NovyZoznam();

    // The member Kluc of an object, or nullptr (also when this is no object).
    const TJson* Clen(const std::string& Kluc) const;
    TJson& Pridaj(const std::string& Kluc, TJson Hodnota); // to an object
    TJson& Pridaj(TJson Hodnota);                          // to a list
};
