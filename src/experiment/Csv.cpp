#include "experiment/Experiment.h"

#include <charconv>
#include <cmath>

namespace {

// The shortest text that reads back as the same number; empty for no value.
std::string Pole(double X) {
    if (!std::isfinite(X))
        return {};
    char Buf[64];
    const auto [Koniec, Chyba] = std::to_chars(Buf, Buf + sizeof Buf, X);
    return Chyba == std::errc() ? std::string(Buf, Koniec) : std::string();
}

} // namespace

std::string CsvVysledku(const TVysledokExperimentu& V) {
    const TNastaveniaExperimentu& N = V.Nastavenia;
    const TModel Model = ModelMetody(N.Otvorene, N.Kolizie);
    std::string Text = "alfa,n,uspesne,uspesne_chyba,uspesne_p10,uspesne_p90,"
                       "neuspesne,neuspesne_chyba,neuspesne_p10,neuspesne_p90,"
                       "najdlhsi,najdlhsi_p10,najdlhsi_p90,odmietnute,"
                       "uspesne_asymptoticky,neuspesne_asymptoticky,"
                       "uspesne_presne,neuspesne_presne\n";
    for (const TBodExperimentu& B : V.Body) {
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
                                 PresneNeuspesne(Model, N.Velkost, B.Pocet)};
        bool Prvy = true;
        for (double X : Stlpce) {
            if (!Prvy)
                Text += ',';
            Text += Pole(X);
            Prvy = false;
        }
        Text += '\n';
    }
    return Text;
}
