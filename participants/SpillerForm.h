// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ansi.h"
#include "Bitmap.h"
#include "CompoTekst.h"
#include "ModalForm.h"
#include "Panel.h"

#include <array>
#include <functional>
#include <vector>

class TSkema;
class TValgPic;
class QAction;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TBilForm;

// The participant gallery: the panel of the next game, its names, pictures and style flags.
class TSpillerForm : public TModalForm, public TPanel {
public:
    explicit TSpillerForm(QWidget* parent = nullptr);

    // The pictures of the panel's participants, 70 x 100, in slot order.
    TImageList DelListe{70, 100};
    TImageList SpilListe{70, 100};
    TImageList CompListe{70, 100};
    std::array<TImageList, 4> panelListe; // 1..3
    // The folder of the participants' own pictures, ending in a separator.
    QString billedDir;
    // The selected participant, 1..4; 0 none.
    int DelNr = 0;

    // Asks a question; true on "Ja". Opens a help page. Both connected by the main window.
    std::function<bool(const QString&)> Spoerg;
    std::function<void(const QString&)> Information;
    // Asks the file chooser for a panel name (mode 0 save, 1 load); null when cancelled.
    std::function<QString(const QString& titel, int mode)> VaelgFil;
    // "Gendan foregående": back to the main window's panel.
    std::function<void()> GenkaldPanel;
    // The game's points for a Kvint (50 or 100), which the test results are given for.
    std::function<int()> KvintBonus;
    // "Din udvikling" of a person, by name.
    std::function<void(const QString&)> VisUdvikling;
    // The picture chooser for slot DelNr.
    TBilForm* bilForm = nullptr;

    // Puts slot delNr's picture into DelListe: its own picture, else its stock picture.
    void SetDelBillede(int delNr);
    void SetBoxVal();
    // Takes the slot picked in the participant box as the shown one, or none.
    void VisValgtePlads();
    // Back to the panel in play.
    void Genkald(const TDelParty& del, const TImageList& liste);
    void NytPanel();
    void SaveParty();
    void LoadParty();
    // Shows slot DelNr in the data sheet and the style controls.
    void SetEgenskaber();
    void UdskrivRes(int index);
    // The Kvint points the test results are shown for.
    int Bonus() const;
    void TilfoejPerson(int f);
    void TilfoejComputer(int f);
    void FastPanel(int nr);
    void ModificerEgenskaber();
    void GendanEgenskaber();
    void NytNavn();
    // "Bevar og luk": closes with OK when the panel can be played.
    void BevarOgLuk();
    void VaelgDeltager(int f);

    // Flags shown by the controls, and the flags the controls write.
    void VisFlag(TKviEgenskaber s);
    TKviEgenskaber LaesFlag() const;

    TValgPic *SpilBox, *CompBox, *DelBox;
    std::array<TValgPic*, 4> ValgPic{}; // 1..3
    TSkema *DataSkema, *SkemaData, *SkemaPaneler, *ModiSkema;
    QLineEdit *NavnEdit, *sTypeEdit;
    QButtonGroup *SpecialGruppe, *ValueGruppe, *RunderGruppe;
    QCheckBox* FleksibelBox;
    // "Din udvikling...": for the selected participant when it is a person.
    QPushButton* UdviklingKnap = nullptr;
    std::vector<QCheckBox*> resBox, sympBox, egenBox;
    QAction *aNytNavn, *aNytBillede;
    QTabWidget* sider;

protected:
    void showEvent(QShowEvent* e) override;
    void VisHjaelp() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool KanTilfoeje(bool computer, int f) const;
    bool Har(int n) const { return n >= 1 && n <= Del.DelAntal; }
    void SaetFelter(TValgPic* boks, int n);
    // The panel's pictures are read by their participants: "Bente, computerspiller".
    void NavngivPanel();
    void Opdater();
    TCompoTekst stil_;
};
