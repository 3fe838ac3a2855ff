// A JSON value as plain data, so that what a session file says can be checked
// without any toolkit, and a reader of JSON text that keeps only the parts asked for.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TJson {
    enum TDruh { Null, Bool, Cislo, Text, Zoznam, Objekt };
    TDruh Druh = Null;
    bool Pravda = false;
    double Hodnota = 0;
    std::string Retazec;
    std::vector<TJson> Prvky;       // of a list, or the members' values of an object
    std::vector<double> Cisla;      // of a list of numbers held compactly (see TVyber::LenCisla)
    std::vector<std::string> Kluce; // the members' names of an object, in file order

    static TJson Z(double Hodnota);
    static TJson Z(const std::string& Retazec);
    static TJson Z(const char* Retazec) { return Z(std::string(Retazec)); }
    static TJson NovyObjekt();
    static TJson NovyZoznam();

    // The member Kluc of an object, or nullptr (also when this is no object).
    const TJson* Clen(std::string_view Kluc) const;
    TJson& Pridaj(const std::string& Kluc, TJson Hodnota); // to an object
    TJson& Pridaj(TJson Hodnota);                          // to a list
};

// What the reader keeps of a value. A number, text, true, false or null is always kept.
// Of an object, the members named in Clenovia, each as its TVyber says (of equal names
// the last one, as TJson::Clen reads them); any other member is only checked as JSON and
// forgotten. Of a list, with Prvky, at most NajviacPrvkov items, each as Prvky says;
// further items, or all of them without Prvky, are only checked. So a TVyber{} keeps of
// an object or a list only that it is one.
//
// With LenCisla, a list keeps at most NajviacPrvkov items as plain numbers in Cisla
// (8 bytes each, where a TJson in Prvky takes about a hundred): a long list of keys then
// costs at most about four times its text. An item that is no number is checked as JSON
// and kept as NaN, which no JSON number reads as.
struct TVyber {
    std::vector<std::pair<std::string, const TVyber*>> Clenovia;
    const TVyber* Prvky = nullptr;
    std::size_t NajviacPrvkov = std::numeric_limits<std::size_t>::max();
    bool LenCisla = false;
};

// Reads Text as one JSON value (RFC 8259; a UTF-8 byte order mark may lead, strings must
// be valid UTF-8, nesting goes at most 1024 deep) into Vysledok, keeping what Vyber asks
// for. What is forgotten costs no memory, so a reader holds little more than the parts
// it keeps. Returns false when Text is not JSON; Vysledok is then unspecified.
bool CitajJson(std::string_view Text, const TVyber& Vyber, TJson& Vysledok);
