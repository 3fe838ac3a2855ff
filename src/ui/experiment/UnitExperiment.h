// The window "Experiment": fills many fresh tables of one configuration to a series
// of load factors and draws what searching in them cost, beside the textbook curves.
// Its workload choice ("Pokus") adds the measurements over time on the lab's tables
// (experiment/PokusyLab.h): rounds of removal and insertion for three ways of removing,
// a growing table's insertion costs, and the collision share of the universal family;
// the choice shows only the options its workload uses.
//
// The computation (experiment/Experiment.h) runs on a thread of its own, which
// touches no widget and no table of the main window: it reports progress and hands
// its result back by queued signals, so the window stays responsive. Zrušiť stops
// it at once and throws away what was done. The window is modeless, owned by the
// main window, and only hidden when closed, so it keeps its settings and charts.
#pragma once

#include "experiment/Experiment.h"
#include "experiment/PokusyLab.h"

#include <QWidget>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TExperimentChart;
class TModelHodnot;

using TVysledokPtr = std::shared_ptr<const TVysledokExperimentu>;

// The result of a workload over time: exactly one member is set.
struct TVysledokPokusu {
    std::optional<TVysledokOdstranovania> Odstranovanie;
    std::optional<TVysledokRastu> Rast;
    std::optional<TVysledokKolizie> Kolizia;
};
using TPokusPtr = std::shared_ptr<const TVysledokPokusu>;

// The workloads, in the order of ComboBoxPokus.
enum class TPokus { Pridavanie, Odstranovanie, Rast, Kolizia };

class TFormExperiment : public QWidget {
    Q_OBJECT
public:
    explicit TFormExperiment(QWidget* Parent = nullptr);
    ~TFormExperiment() override;

    // Controls, each with its field name as object name.
    QComboBox* ComboBoxForma;
    QComboBox* ComboBoxFunkcia;
    QComboBox* ComboBoxKolizie;
    QSpinBox* SpinBoxVelkost;
    QComboBox* ComboBoxKluce;
    QSpinBox* SpinBoxTabulky;
    QLabel* LabelNaplnenia; // the load factors measured
    QLineEdit* EditZrno;
    QPushButton* ButtonNoveZrno;
    // The workload and its own options (shown only for it).
    QComboBox* ComboBoxPokus;
    QDoubleSpinBox* SpinBoxNaplnenie; // removal: α filled to
    QSpinBox* SpinBoxKola;
    QSpinBox* SpinBoxBlok;
    QLineEdit* EditCistenie; // the cleanup threshold of (n + d) / m
    QComboBox* ComboBoxRast; // growth: the preset
    QComboBox* ComboBoxNovaVelkost;
    QSpinBox* SpinBoxVlozenia;
    QLineEdit* EditKluc1; // collision: the two keys
    QLineEdit* EditKluc2;
    QPushButton* ButtonSpustit;
    QPushButton* ButtonZrusit;
    QProgressBar* ProgressBarPostup;
    QLabel* LabelStav;
    QTabWidget* TabGrafy;
    TExperimentChart* ChartViewNaklady; // search costs
    TExperimentChart* ChartViewZhluky;  // longest cluster or chain, refused share
    QLabel* LabelVysvetlenie;           // what is counted, one sentence each
    QPushButton* ButtonUlozitGraf;
    QPushButton* ButtonUlozitUdaje;
    QPushButton* ButtonZavriet;

    // Brings the window up. Aktualna is the main window's table, if any: a table the
    // window has not seen yet gives its configuration to the settings.
    void Ukaz(const THesovanie* Aktualna, int32_t VolbaFunkcie);

    // The settings as the controls give them, the seed included.
    TNastaveniaExperimentu Nastavenia() const;
    TPokus Pokus() const;
    // The settings of the workloads over time as the controls give them; an objection
    // in one Slovak sentence instead where they are not usable.
    std::optional<TNastaveniaOdstranovania> NastaveniaOdstranovania(std::string& Chyba) const;
    std::optional<TNastaveniaRastu> NastaveniaRastu(std::string& Chyba) const;
    // The last finished result of each workload, or null.
    const TVysledokExperimentu* Vysledok() const { return Vysledok_.get(); }
    const TVysledokOdstranovania* VysledokOdstranovania() const;
    const TVysledokRastu* VysledokRastu() const;
    const TVysledokKolizie* VysledokKolizie() const;
    bool Bezi() const { return Vlakno_.joinable(); }

    // Saves the shown chart (PNG, or SVG by the name's ending) or the data (CSV); a file
    // that cannot be written gets one warning and changes nothing. True when saved.
    bool UlozGraf(const QString& Subor);
    bool UlozUdaje(const QString& Subor);

    void ButtonSpustitClick(QObject* Sender);
    void ButtonZrusitClick(QObject* Sender);
    void ButtonUlozitGrafClick(QObject* Sender);
    void ButtonUlozitUdajeClick(QObject* Sender);
    void ButtonNoveZrnoClick(QObject* Sender);
    void ComboBoxFormaChange(QObject* Sender);
    void ComboBoxPokusChange(QObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* Event) override;

signals:
    // Sent from the worker thread, received on the window's thread.
    void PostupExperimentu(quint64 Beh, int Promile);
    void KoniecExperimentu(quint64 Beh, TVysledokPtr Vysledok);
    void KoniecPokusu(quint64 Beh, TPokusPtr Vysledok);

private:
    void PrevezmiPostup(quint64 Beh, int Promile);
    void PrevezmiVysledok(quint64 Beh, TVysledokPtr Vysledok);
    void PrevezmiPokus(quint64 Beh, TPokusPtr Vysledok);
    void SpustiPokus();
    void UkonciBeh(bool Hotovo, const QString& Sprava);
    void NaplnPredvolbyRastu();
    QString TextVysledkuPokusu() const;
    std::string CsvZobrazeneho() const;
    bool MaVysledok() const; // of the workload chosen
    void ZastavVypocet();
    void NastavBeh(bool Bezi);
    void ZobrazVysledok();

    std::thread Vlakno_;
    std::atomic<bool> Zrusit_{false};
    quint64 Beh_ = 0; // number of the current run; reports of older runs are dropped
    TVysledokPtr Vysledok_;
    TPokusPtr Odstranovanie_, Rast_, Kolizia_;
    TPokus Bezi_ = TPokus::Pridavanie;    // the workload of the run going on
    QFormLayout* Volby_ = nullptr;        // the settings every workload shares
    QFormLayout* VolbyPokusu_ = nullptr;  // the workload and its own options
    TModelHodnot* ModelHodnot_ = nullptr; // the charts' values as a table
    // The configuration of the main window's table last adopted: form, size, function
    // choice and collision method.
    std::array<int32_t, 4> VidenaTabulka_{-1, -1, -1, -1};
    bool Umiestnene_ = false;
};
