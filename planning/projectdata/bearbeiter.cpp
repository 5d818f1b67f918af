/*
 * Edits a short text that is kept in one file. Activation sets the captions and then loads the
 * file through the same handler as the load button, so both ways behave alike. Saving writes the
 * memo back, while clearing touches only the memo. The status bar reports a missing file or a
 * refused save.
 */
#include "bearbeiter.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "DialogFont.h"
#include "FoundationRoutines.h"
#include "StdCtrls.h"
#include "projektstatik.h"

#include <QFileInfo>

FormRef<Tbearbeiter> bearbeiter;

namespace {

TSpeedButton* bar_button(QWidget* parent, const char* name, const char* caption, int left)
{
    auto* b = new TSpeedButton(parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setCaption(QString::fromUtf8(caption));
    b->setBounds(left, 4, 110, 26);
    return b;
}

}

Tbearbeiter::Tbearbeiter()
{
    setObjectName(QStringLiteral("bearbeiter"));
    setCaption(QStringLiteral("Bearbeiter"));
    setClientWidth(360);
    setClientHeight(240);

    SpeedButton3 = bar_button(this, "SpeedButton3", "Bearbeiten", 4);
    SpeedButton2 = bar_button(this, "SpeedButton2", "Speichern", 118);
    SpeedButton1 = bar_button(this, "SpeedButton1", "Alles löschen", 232);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSimplePanel(true);
    StatusBar1->setHeight(20);
    StatusBar1->setAlign(alBottom);

    Memo1 = new TMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setScrollBars(ssVertical);
    Memo1->setBounds(4, 34, 352, 180);

    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void Tbearbeiter::FormActivate(TObject* Sender)
{
    apply_dialog_font({this, SpeedButton1, SpeedButton2, SpeedButton3});
    setCaption(lookup_text(32));
    SpeedButton3->setCaption(lookup_text(334));
    SpeedButton2->setCaption(lookup_text(328));
    SpeedButton1->setCaption(lookup_text(756));
    // Each activation reads the file again, so edits not yet saved are replaced by the stored text
    // if the file exists.
    SpeedButton3Click(Sender);
}

void Tbearbeiter::SpeedButton3Click(TObject*)
{
    const QString path = Tprojektstatik::editor_entry_path();
    // Checked before the memo is cleared, so a missing file leaves the current text in place.
    if (!QFileInfo::exists(path)) {
        StatusBar1->setSimpleText(lookup_text(55) + QStringLiteral(" bearb.qxr ") + lookup_text(758));
        return;
    }
    Memo1->Clear();
    Memo1->lines().LoadFromFile(path);
    StatusBar1->setSimpleText(QString());
}

void Tbearbeiter::SpeedButton2Click(TObject*)
{
    // An empty entry is never written: the file keeps the last one.
    if (Memo1->lines().Count() == 0) {
        StatusBar1->setSimpleText(lookup_text(757));
        return;
    }
    // Write access is requested only here; loading uses the function's default access.
    Memo1->lines().SaveToFile(Tprojektstatik::editor_entry_path(UserFileAccess::Write));
}

// Only the memo is emptied. The file keeps its text, and because SpeedButton2Click refuses an
// empty memo, clearing and then saving does not erase it either.
void Tbearbeiter::SpeedButton1Click(TObject*)
{
    Memo1->Clear();
    StatusBar1->setSimpleText(QString());
}
