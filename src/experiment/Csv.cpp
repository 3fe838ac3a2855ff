/*
 * Writes an experiment result as CSV: a header row of 22 column names, then one row per point.
 * Each row holds the measured statistics next to the formula values for the same load factor, or
 * for the same n and m. The formula model is taken once from the settings and used for every row.
 */
#include "platform/Csv.h"

#include "experiment/Experiment.h"

std::string CsvVysledku(const TVysledokExperimentu& V) {
    const TNastaveniaExperimentu& N = V.Nastavenia;
    const TModel Model = ModelMetody(N.Otvorene, N.Kolizie);
    TCsv Csv;
    for (const char* Stlpec : {"alfa",
                               "n",
                               "uspesne",
                               "uspesne_chyba",
                               "uspesne_p10",
                               "uspesne_p90",
                               "neuspesne",
                               "neuspesne_chyba",
                               "neuspesne_p10",
                               "neuspesne_p90",
                               "najdlhsi",
                               "najdlhsi_p10",
                               "najdlhsi_p90",
                               "odmietnute",
                               "uspesne_asymptoticky",
                               "neuspesne_asymptoticky",
                               "uspesne_presne",
                               "neuspesne_presne",
                               "uspesne_rozptyl",
                               "neuspesne_rozptyl",
                               "uspesne_rozptyl_vzorec",
                               "neuspesne_rozptyl_vzorec"})
        Csv.Pole(Stlpec);
    Csv.KoniecRiadku();
    for (const TBodExperimentu& B : V.Body) {
        // The order here must match the header one to one. The longest run has no standard-error
        // column, and the refused share has only its mean.
        const double Stlpce[] = {B.Naplnenie,
                                 static_cast<double>(B.Pocet),
                                 B.Uspesne.Priemer,
                                 B.Uspesne.Chyba,
                                 B.Uspesne.Dolny,
                                 B.Uspesne.Horny,
                                 B.Neuspesne.Priemer,
                                 B.Neuspesne.Chyba,
                                 B.Neuspesne.Dolny,
                                 B.Neuspesne.Horny,
                                 B.Najdlhsi.Priemer,
                                 B.Najdlhsi.Dolny,
                                 B.Najdlhsi.Horny,
                                 B.Odmietnute.Priemer,
                                 AsymptotickyUspesne(Model, B.Naplnenie),
                                 AsymptotickyNeuspesne(Model, B.Naplnenie),
                                 PresneUspesne(Model, N.Velkost, B.Pocet),
                                 PresneNeuspesne(Model, N.Velkost, B.Pocet),
                                 B.UspesneRozptyl,
                                 B.NeuspesneRozptyl,
                                 RozptylUspesne(Model, B.Naplnenie),
                                 RozptylNeuspesne(Model, B.Naplnenie)};
        // A formula that has no value yields NaN, which is passed to Csv.Cislo as it is.
        for (const double X : Stlpce)
            Csv.Cislo(X);
        Csv.KoniecRiadku();
    }
    return Csv.Text();
}
