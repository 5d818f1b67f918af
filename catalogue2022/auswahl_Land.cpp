/*
 * Builds the language dialog in code and carries a choice into the main window. A click on a row
 * or its flag runs choose_language, which stores the index as the tag of HM_kat's BS_OF and closes
 * the dialog; the close handler then has the main window rewrite its texts. The dialog keeps no
 * language of its own, so HM_kat must exist before one is taken.
 */
#include "auswahl_Land.h"

#include "CataloguePictures.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "HM_kat.h"
#include "PaintControls.h"
#include "StdCtrls.h"

Tauswahl_Land* auswahl_Land = nullptr;

namespace {

struct Language {
    const char* caption;
    const char* flag;
    int column, line;
};

// By language index; column and line of the row in the dialog.
const Language languages[12] = {
    {"Deutsch", "deutsch", 0, 0},        {"English", "englisch", 0, 1},
    {"Polski", "polen", 0, 3},           {"Italiano", "italien", 0, 2},
    {"P\u0443\u0441\u0441\u043a\u0438\u0439", "russland", 0, 4},
    {"\u010ce\u0161tina", "tschech", 0, 6},
    {"Fran\u00e7ais", "frankreich", 1, 0}, {"Latvie\u0161u", "lettland", 1, 2},
    {"Magyar", "ungarn", 1, 3},          {"Espa\u00f1ol", "spanien", 1, 1},
    {"Sloven\u010dina", "slowakei", 0, 5}, {"Sloven\u0161\u010dina", "slowenien", 1, 4},
};

}  // namespace

Tauswahl_Land::Tauswahl_Land()
{
    setName(QStringLiteral("auswahl_Land"));
    setCaption(QString());
    setBorderStyle(bsSingle);
    setBorderIcons(biSystemMenu);
    setClientWidth(410);
    setClientHeight(221);
    Font().setName(QStringLiteral("Tahoma"));
    Font().setSize(8);
    for (int i = 0; i < 12; ++i) {
        const Language& l = languages[i];
        const int x = 5 + l.column * 205, y = 5 + l.line * 27;
        auto* row = make_control<TPanel>(this, qPrintable(QStringLiteral("Panel%1").arg(i + 1)), x, y, 200, 23,
                                         QString::fromUtf8(l.caption));
        auto* flag = make_control<TImage>(row, qPrintable(QStringLiteral("Image%1").arg(i + 1)), 0, 0, 40, 23);
        flag->setStretch(true);
        load_catalogue_picture(flag, QLatin1String(l.flag));
        // i is captured by value, since the loop variable is gone when a click arrives.
        row->OnClick = [this, i](TObject*) { choose_language(i); };
        flag->OnClick = [this, i](TObject*) { choose_language(i); };
        Row[i] = row;
        Flag[i] = flag;
    }
    Button1 = make_control<TButton>(this, "Button1", 330, 170, 75, 23, QStringLiteral("Abbrechen"));
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 202, 410, 19);
    StatusBar1->setAlign(alBottom);
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void Tauswahl_Land::choose_language(int index)
{
    take_language(index);
    Close();
}

void Tauswahl_Land::take_language(int index)
{
    // An index outside 0 to 11 leaves the language and the flag as they were.
    if (index < 0 || index > 11)
        return;
    HM_kat->BS_OF->setTag(index);
    load_catalogue_picture(HM_kat->BS_OF, QLatin1String(languages[index].flag));
}

void Tauswahl_Land::Button1Click(TObject*)
{
    Close();
}

void Tauswahl_Land::FormClose(TObject*, TCloseAction&)
{
    // Also runs after a cancel, where the unchanged tag just gives the same texts again.
    HM_kat->apply_language();
}
