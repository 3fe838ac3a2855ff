/*
 * Writes CSV files for the lab workloads over time: removal rounds, a growing table and collisions
 * of the universal family. Each file is a header row written by Hlavicka, followed by its data
 * rows.
 */
#include "experiment/PokusyLab.h"
#include "platform/Csv.h"

#include <initializer_list>

namespace {

void Hlavicka(TCsv& Csv, std::initializer_list<const char*> Stlpce) {
    for (const char* S : Stlpce)
        Csv.Pole(S);
    // Ending the header row here makes the first data row start on a line of its own.
    Csv.KoniecRiadku();
}

} // namespace

std::string CsvOdstranovania(const TVysledokOdstranovania& V) {
    const TNastaveniaOdstranovania& N = V.Nastavenia;
    // The removal workload runs on closed tables, hence the false flag. Alfa is fixed for the
    // whole run, so the two formula columns repeat the same value in every round.
    const TModel Model = ModelMetody(false, N.Kolizie);
    const double Alfa = static_cast<double>(V.Pocet) / N.Velkost;
    TCsv Csv;
    Hlavicka(Csv, {"kolo", "uspesne_zmazane", "neuspesne_zmazane", "d_zmazane", "uspesne_posun",
                   "neuspesne_posun", "d_posun", "uspesne_cistenie", "neuspesne_cistenie",
                   "d_cistenie", "cistenia", "uspesne_vzorec", "neuspesne_vzorec"});
    for (const TBodOdstranovania& B : V.Body) {
        Csv.Cislo(B.Kolo);
        // The header names three removal kinds, each with successful, unsuccessful and d columns
        // written in that order.
        for (std::size_t D = 0; D < DruhovOdstranovania; ++D)
            Csv.Cislo(B.Uspesne[D]).Cislo(B.Neuspesne[D]).Cislo(B.Zmazane[D]);
        // Only element 2 of Cistenia fills the single "cistenia" column.
        Csv.Cislo(B.Cistenia[2]);
        Csv.Cislo(AsymptotickyUspesne(Model, Alfa)).Cislo(AsymptotickyNeuspesne(Model, Alfa));
        Csv.KoniecRiadku();
    }
    return Csv.Text();
}

std::string CsvRastu(const TVysledokRastu& V) {
    // The bound does not change from insertion to insertion, so the same value fills the "hranica"
    // column of every row.
    const double Hranica = HranicaAmortizovanej(V.Nastavenia);
    TCsv Csv;
    Hlavicka(Csv, {"vlozenie", "cena", "amortizovana", "m", "hranica"});
    for (const TBodRastu& B : V.Body) {
        Csv.Cislo(B.Vlozenie).Cislo(B.Cena).Cislo(B.Amortizovana).Cislo(B.Velkost).Cislo(Hranica);
        Csv.KoniecRiadku();
    }
    return Csv.Text();
}

std::string CsvKolizie(const TVysledokKolizie& V) {
    TCsv Csv;
    Hlavicka(Csv, {"kluc1", "kluc2", "m", "pokusy", "kolizie", "podiel", "presne", "hranica"});
    // A collision test yields a single data row.
    Csv.Cislo(static_cast<double>(V.Kluc1))
        .Cislo(static_cast<double>(V.Kluc2))
        .Cislo(V.Velkost)
        .Cislo(static_cast<double>(V.Pokusy))
        .Cislo(static_cast<double>(V.Kolizie))
        .Cislo(V.Podiel)
        .Cislo(V.Presne)
        .Cislo(V.Hranica);
    Csv.KoniecRiadku();
    return Csv.Text();
}
