/*
 * Reads JSON text into TJson with a recursive-descent reader, TCitac, that walks a pointer P_
 * toward the end pointer K_ and compares against K_ before each read. Each value function takes a
 * selection and a target. When both are null, the value is only checked against the grammar and
 * skipped, so members and items nobody asked for cost no memory. Objects keep only the members
 * their TVyber names. Lists keep at most NajviacPrvkov items, either as TJson in Prvky or as
 * doubles in Cisla. Numbers are checked by the grammar before std::from_chars converts them, and
 * strings are checked as UTF-8 with their escapes decoded. The TJson builders at the top make
 * values for writing.
 */
#include "session/Json.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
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

const TJson* TJson::Clen(std::string_view Kluc) const {
    if (Druh != Objekt)
        return nullptr;
    // The last of equal names wins, as in most readers of JSON.
    for (std::size_t I = Kluce.size(); I-- > 0;)
        if (Kluce[I] == Kluc)
            return &Prvky[I];
    return nullptr;
}

// Returns a reference to the stored value so that a caller can fill a nested object or list in
// place. The next Pridaj on this object may move it.
TJson& TJson::Pridaj(const std::string& Kluc, TJson Hodnota) {
    Kluce.push_back(Kluc);
    Prvky.push_back(std::move(Hodnota));
    return Prvky.back();
}

TJson& TJson::Pridaj(TJson Hodnota) {
    Prvky.push_back(std::move(Hodnota));
    return Prvky.back();
}

namespace {

// Objekt and Zoznam receive Hlbka + 1 and refuse anything deeper than this. That bounds the
// recursion: the 1025th nested bracket fails.
constexpr int NajvacsiaHlbka = 1024;

class TCitac {
public:
    // The view is only pointed into, so it must outlive the reader. No terminating NUL is needed,
    // because every loop stops at K_.
    explicit TCitac(std::string_view Text) : P_(Text.data()), K_(Text.data() + Text.size()) {}

    bool Dokument(const TVyber& Vyber, TJson& J) {
        // Skips a UTF-8 byte order mark, which RFC 8259 allows readers to ignore.
        if (K_ - P_ >= 3 && std::string_view(P_, 3) == "\xEF\xBB\xBF")
            P_ += 3;
        Medzery();
        if (!Hodnota(&Vyber, &J, 0))
            return false;
        Medzery();
        // Anything left after the value and its trailing whitespace refuses the document. For
        // example, "1 2" fails here.
        return P_ == K_;
    }

private:
    const char* P_;
    const char* K_;

    void Medzery() {
        while (P_ < K_ && (*P_ == ' ' || *P_ == '\t' || *P_ == '\n' || *P_ == '\r'))
            ++P_;
    }
    bool Je(char C) {
        if (P_ < K_ && *P_ == C) {
            ++P_;
            return true;
        }
        return false;
    }

    // V and J are both null for a value that is only checked.
    bool Hodnota(const TVyber* V, TJson* J, int Hlbka) {
        if (P_ == K_)
            return false;
        switch (*P_) {
        case '{':
            return Objekt(V, J, Hlbka + 1);
        case '[':
            return Zoznam(V, J, Hlbka + 1);
        case '"':
            if (J)
                J->Druh = TJson::Text;
            return Retazec(J ? &J->Retazec : nullptr);
        case 't':
        case 'f':
        case 'n':
            return Slovo(J);
        default:
            return Cislo(J);
        }
    }

    bool Objekt(const TVyber* V, TJson* J, int Hlbka) {
        if (Hlbka > NajvacsiaHlbka)
            return false;
        // Steps over '{'. Hodnota only looked at it.
        ++P_;
        if (J) {
            *J = TJson::NovyObjekt();
            // It keeps at most the members asked for: room for them at once, so that a
            // list of many small objects (a session's changes) costs two allocations per
            // object, not one per member and more.
            if (V && !V->Clenovia.empty()) {
                J->Kluce.reserve(V->Clenovia.size());
                J->Prvky.reserve(V->Clenovia.size());
            }
        }
        Medzery();
        if (Je('}'))
            return true;
        // One buffer is reused for every member name, and Retazec clears it before each name.
        std::string Kluc;
        for (;;) {
            Medzery();
            if (P_ == K_ || *P_ != '"' || !Retazec(&Kluc))
                return false;
            Medzery();
            if (!Je(':'))
                return false;
            Medzery();
            // There is no break, so when Clenovia names a member twice, the last entry's selection
            // is used.
            const TVyber* Pod = nullptr;
            if (J && V)
                for (const auto& [Meno, Vyber] : V->Clenovia)
                    if (Meno == Kluc)
                        Pod = Vyber;
            bool Dobre = true;
            if (Pod) {
                // A repeated name replaces the value it had: the last one is the one read.
                TJson* Ciel = nullptr;
                // Looks among the members already kept. Only selected members are kept, so the
                // scan is at most as long as Clenovia.
                for (std::size_t I = 0; I < J->Kluce.size() && !Ciel; ++I)
                    if (J->Kluce[I] == Kluc)
                        Ciel = &J->Prvky[I];
                if (Ciel)
                    *Ciel = TJson();
                else
                    Ciel = &J->Pridaj(Kluc, TJson());
                Dobre = Hodnota(Pod, Ciel, Hlbka);
            } else {
                Dobre = Hodnota(nullptr, nullptr, Hlbka);
            }
            if (!Dobre)
                return false;
            Medzery();
            if (Je('}'))
                return true;
            // After a value only ',' or '}' may follow. After ',' the loop demands a '"', so a
            // trailing comma, as in {"a":1,}, is refused.
            if (!Je(','))
                return false;
        }
    }

    bool Zoznam(const TVyber* V, TJson* J, int Hlbka) {
        if (Hlbka > NajvacsiaHlbka)
            return false;
        ++P_;
        if (J)
            *J = TJson::NovyZoznam();
        Medzery();
        if (Je(']'))
            return true;
        for (;;) {
            Medzery();
            // The numbers-only mode. Once Cisla holds NajviacPrvkov numbers, nullptr is passed and
            // the remaining items are only checked. With NajviacPrvkov of 151, a list of 200
            // numbers keeps 151.
            if (J && V && V->LenCisla) {
                if (!CisloPolozky(J->Cisla.size() < V->NajviacPrvkov ? &J->Cisla : nullptr, Hlbka))
                    return false;
            } else {
                // An item is kept only with an item selection and while Prvky is below the limit.
                // Pridaj appends an empty TJson, and Hodnota then fills it in place.
                const bool Drz = J && V && V->Prvky && J->Prvky.size() < V->NajviacPrvkov;
                if (!(Drz ? Hodnota(V->Prvky, &J->Pridaj(TJson()), Hlbka)
                          : Hodnota(nullptr, nullptr, Hlbka)))
                    return false;
            }
            Medzery();
            if (Je(']'))
                return true;
            // As with objects, a trailing comma leaves ']' where a value is needed and fails.
            if (!Je(','))
                return false;
        }
    }

    // An item of a list of numbers: a number goes to Cisla as it is, anything else is
    // checked and goes there as NaN; with no Cisla the item is only checked.
    bool CisloPolozky(std::vector<double>* Cisla, int Hlbka) {
        if (!Cisla)
            return Hodnota(nullptr, nullptr, Hlbka);
        // A number is recognised by its first byte. Any other item, such as "x" or [1], is checked
        // as a whole JSON value and stands as NaN.
        if (P_ < K_ && (*P_ == '-' || Cifra(*P_))) {
            double D = 0;
            if (!CitajCislo(&D))
                return false;
            Cisla->push_back(D);
            return true;
        }
        if (!Hodnota(nullptr, nullptr, Hlbka))
            return false;
        Cisla->push_back(std::numeric_limits<double>::quiet_NaN());
        return true;
    }

    // The remaining length is checked before each comparison, so "tru" at the end of the text
    // fails without reading past K_. Text after a matched word, as in "truex", is refused by the
    // caller, which expects ',', a closing bracket or the end.
    bool Slovo(TJson* J) {
        for (const std::string_view S : {"true", "false", "null"})
            if (static_cast<std::size_t>(K_ - P_) >= S.size() &&
                std::string_view(P_, S.size()) == S) {
                P_ += S.size();
                if (J) {
                    J->Druh = S[0] == 'n' ? TJson::Null : TJson::Bool;
                    J->Pravda = S[0] == 't';
                }
                return true;
            }
        return false;
    }

    static bool Cifra(char C) { return C >= '0' && C <= '9'; }

    // Of a number out of the range of double, [Z, Koniec) already checked as JSON: whether
    // it is too large (else too close to zero), from the place of its first significant
    // digit and its exponent. Every loop stops at Koniec: the text need not be followed by
    // anything, not even a terminating NUL.
    static bool Velke(const char* Z, const char* Exponent, const char* Koniec) {
        if (Z < Koniec && *Z == '-')
            ++Z;
        // Exponent points just past the 'e', so the digits end one byte before it.
        const char* KoniecCifier = Exponent ? Exponent - 1 : Koniec; // before the 'e'
        long long Cele = 0, Index = 0, Prva = -1; // digits before the point; first non-zero
        bool Bodka = false;
        for (; Z < KoniecCifier && (Cifra(*Z) || (*Z == '.' && !Bodka)); ++Z) {
            if (*Z == '.') {
                Bodka = true;
                continue;
            }
            if (Prva < 0 && *Z != '0')
                Prva = Index;
            ++Index;
            if (!Bodka)
                ++Cele;
        }
        long long E = 0;
        if (Exponent && Exponent < Koniec) {
            const bool Zaporny = *Exponent == '-';
            for (const char* C = Exponent + (*Exponent == '-' || *Exponent == '+');
                 C < Koniec && Cifra(*C); ++C)
                E = std::min(E * 10 + (*C - '0'), 100000LL);
            if (Zaporny)
                E = -E;
        }
        return Prva >= 0 && Cele - 1 - Prva + E > 0;
    }

    // With no J, the number is only checked, and CitajCislo skips the conversion.
    bool Cislo(TJson* J) {
        double D = 0;
        if (!CitajCislo(J ? &D : nullptr))
            return false;
        if (J)
            *J = TJson::Z(D);
        return true;
    }

    // A number at P_; Vysledok, when given, gets its value.
    bool CitajCislo(double* Vysledok) {
        const char* Zaciatok = P_;
        // The sign is optional and only '-' is allowed, so "+1" fails at the digit test below. A
        // leading zero stands alone: in "01" the '1' is left over for the caller, which refuses
        // it.
        Je('-');
        if (Je('0')) {
        } else if (P_ < K_ && Cifra(*P_)) {
            while (P_ < K_ && Cifra(*P_))
                ++P_;
        } else {
            return false;
        }
        if (Je('.')) {
            // A point must be followed by a digit, so "1." is refused.
            if (P_ == K_ || !Cifra(*P_))
                return false;
            while (P_ < K_ && Cifra(*P_))
                ++P_;
        }
        const char* Exponent = nullptr;
        if (P_ < K_ && (*P_ == 'e' || *P_ == 'E')) {
            ++P_;
            // The place after the 'e' is kept for Velke, which reads the exponent from there.
            Exponent = P_;
            if (!Je('+'))
                Je('-');
            if (P_ == K_ || !Cifra(*P_))
                return false;
            while (P_ < K_ && Cifra(*P_))
                ++P_;
        }
        if (!Vysledok)
            return true;
        double D = 0;
        // from_chars parses the same span the grammar accepted. A result that does not end exactly
        // at P_ is refused.
        const auto [Koniec, Chyba] = std::from_chars(Zaciatok, P_, D);
        if (Chyba == std::errc::result_out_of_range) {
            // When the result is out of range, from_chars leaves D unset, so the value is chosen
            // here instead. Velke skips the '-', and the sign is put back afterwards: "-1e400"
            // gives -infinity and "-1e-400" gives -0.0.
            D = Velke(Zaciatok, Exponent, P_) ? std::numeric_limits<double>::infinity() : 0.0;
            if (*Zaciatok == '-')
                D = -D;
        } else if (Chyba != std::errc() || Koniec != P_) {
            return false;
        }
        *Vysledok = D;
        return true;
    }

    // Encodes a code point as 1 to 4 UTF-8 bytes. Callers pass at most 0x10FFFF. For example, 0xE9
    // becomes 0xC3 0xA9.
    static void Utf8(std::string& S, uint32_t Kod) {
        if (Kod < 0x80) {
            S += static_cast<char>(Kod);
        } else if (Kod < 0x800) {
            S += static_cast<char>(0xC0 | (Kod >> 6));
            S += static_cast<char>(0x80 | (Kod & 0x3F));
        } else if (Kod < 0x10000) {
            S += static_cast<char>(0xE0 | (Kod >> 12));
            S += static_cast<char>(0x80 | ((Kod >> 6) & 0x3F));
            S += static_cast<char>(0x80 | (Kod & 0x3F));
        } else {
            S += static_cast<char>(0xF0 | (Kod >> 18));
            S += static_cast<char>(0x80 | ((Kod >> 12) & 0x3F));
            S += static_cast<char>(0x80 | ((Kod >> 6) & 0x3F));
            S += static_cast<char>(0x80 | (Kod & 0x3F));
        }
    }

    // Exactly four hex digits of either case. With fewer than four bytes left, it fails before
    // reading.
    bool Hex4(uint32_t& Kod) {
        if (K_ - P_ < 4)
            return false;
        Kod = 0;
        for (int I = 0; I < 4; ++I, ++P_) {
            const char C = *P_;
            const int H = Cifra(C)                 ? C - '0'
                          : (C >= 'a' && C <= 'f') ? C - 'a' + 10
                          : (C >= 'A' && C <= 'F') ? C - 'A' + 10
                                                   : -1;
            if (H < 0)
                return false;
            Kod = Kod * 16 + static_cast<uint32_t>(H);
        }
        return true;
    }

    // One UTF-8 sequence at P_, checked (no overlong forms, no surrogates).
    bool ZnakUtf8(std::string* S) {
        const auto B = static_cast<unsigned char>(*P_);
        int Dalsie = 0;
        uint32_t Kod = 0, Najmenej = 0;
        if (B >= 0xC2 && B <= 0xDF) {
            Dalsie = 1, Kod = B & 0x1F, Najmenej = 0x80;
        } else if (B >= 0xE0 && B <= 0xEF) {
            Dalsie = 2, Kod = B & 0x0F, Najmenej = 0x800;
        } else if (B >= 0xF0 && B <= 0xF4) {
            Dalsie = 3, Kod = B & 0x07, Najmenej = 0x10000;
        } else {
            return false;
        }
        // The lead byte needs Dalsie continuation bytes after it, all before K_.
        if (K_ - P_ <= Dalsie)
            return false;
        for (int I = 1; I <= Dalsie; ++I) {
            const auto C = static_cast<unsigned char>(P_[I]);
            if ((C & 0xC0) != 0x80)
                return false;
            Kod = (Kod << 6) | (C & 0x3F);
        }
        // For example, E0 80 80 decodes to 0, which is below 0x800 and so overlong; ED A0 80
        // decodes to 0xD800, a surrogate.
        if (Kod < Najmenej || Kod > 0x10FFFF || (Kod >= 0xD800 && Kod <= 0xDFFF))
            return false;
        // The bytes are already valid, so they are copied as they stand.
        if (S)
            S->append(P_, static_cast<std::size_t>(Dalsie + 1));
        P_ += Dalsie + 1;
        return true;
    }

    // A string at P_ (which is '"'); S, when given, gets its text in UTF-8.
    bool Retazec(std::string* S) {
        ++P_;
        if (S)
            S->clear();
        for (;;) {
            if (P_ == K_)
                return false;
            const auto C = static_cast<unsigned char>(*P_);
            if (C == '"') {
                ++P_;
                return true;
            }
            if (C < 0x20)
                return false;
            if (C >= 0x80) {
                if (!ZnakUtf8(S))
                    return false;
                continue;
            }
            if (C != '\\') {
                const char* Od = P_;
                // A run of plain ASCII is appended in one call rather than byte by byte.
                while (P_ < K_ && *P_ != '"' && *P_ != '\\' &&
                       static_cast<unsigned char>(*P_) >= 0x20 &&
                       static_cast<unsigned char>(*P_) < 0x80)
                    ++P_;
                if (S)
                    S->append(Od, static_cast<std::size_t>(P_ - Od));
                continue;
            }
            ++P_;
            if (P_ == K_)
                return false;
            const char E = *P_++;
            char Znak = 0;
            switch (E) {
            case '"':
            case '\\':
            case '/':
                Znak = E;
                break;
            case 'b':
                Znak = '\b';
                break;
            case 'f':
                Znak = '\f';
                break;
            case 'n':
                Znak = '\n';
                break;
            case 'r':
                Znak = '\r';
                break;
            case 't':
                Znak = '\t';
                break;
            case 'u': {
                uint32_t Kod = 0;
                if (!Hex4(Kod))
                    return false;
                if (Kod >= 0xD800 && Kod <= 0xDBFF && K_ - P_ >= 6 && P_[0] == '\\' &&
                    P_[1] == 'u') {
                    const char* Spat = P_;
                    P_ += 2;
                    uint32_t Druhy = 0;
                    if (Hex4(Druhy) && Druhy >= 0xDC00 && Druhy <= 0xDFFF)
                        Kod = 0x10000 + ((Kod - 0xD800) << 10) + (Druhy - 0xDC00);
                    else
                        P_ = Spat;
                }
                if (Kod >= 0xD800 && Kod <= 0xDFFF)
                    Kod = 0xFFFD; // a lone surrogate stands for no character
                if (S)
                    Utf8(*S, Kod);
                continue;
            }
            default:
                // Any other escape, such as \x or \', refuses the string.
                return false;
            }
            if (S)
                *S += Znak;
        }
    }
};

} // namespace

// Each call uses a reader of its own, so calls share no state.
bool CitajJson(std::string_view Text, const TVyber& Vyber, TJson& Vysledok) {
    return TCitac(Text).Dokument(Vyber, Vysledok);
}
