#include "FoundationRoutines.h"

#include "Dialogs.h"

#include "DatenAK.h"
#include "DatenGW.h"
#include "DatenNCu.h"
#include "DatenWBD.h"
#include "DatenWD.h"
#include "DatenWK.h"
#include "Datenmodul_MS.h"
#include "Datenmodul_SK.h"
#include "Datenmodul_SMD.h"
#include "Datenmodul_UG.h"
#include "DatenmodulR.h"
#include "DF_Kraft.h"
#include "Druck1.h"
#include "datenmodul1.h"
#include "Kurzzeichen.h"
#include "Statik01.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "konstruktionsauswahlu.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"

int text_width_in(const TFont& font, const QString& text)
{
    return font.text_width(text);
}

void install_language_sources()
{
    LanguageSources s;
    s.ui_language = [] { return ZelPlan && ZelPlan->BS_OF ? ZelPlan->BS_OF->tag() : -1; };
    s.print_country = [] { return Drucken && Drucken->Land1 ? Drucken->Land1->tag() : 0; };
    s.text_width = [](const QString& text) {
        static const TFont fallback;
        return text_width_in(Statik1 ? Statik1->Font() : fallback, text);
    };
    set_language_sources(s);
    // Before a language is chosen the lookups are empty and the toolkit's
    // texts stay.
    set_message_button_texts([] {
        return MessageButtonTexts{lookup_text(1330), lookup_text(1331), lookup_text(1332), lookup_text(1333)};
    });
}

QString filter_numeric_input(QString text)
{
    const FilteredInput r = filter_numeric_text(text);
    if (r.had_wrong_character)
        Application->MessageBox(lookup_text(924), lookup_text(354), MB_OK);
    return r.text;
}

void normalize_abbreviation_number()
{
    if (Kurzzeichen && Kurzzeichen->Edit6)
        Kurzzeichen->Edit6->setText(clean_number_text(Kurzzeichen->Edit6->text()));
}

QString fit_text_to_width(QString text, int width)
{
    static const TFont fallback;
    const TFont& font = ZelPlan ? ZelPlan->Font() : fallback;
    return fit_text_to_width(text, width, [&](const QString& t) { return text_width_in(font, t); });
}

int compute_panel_height()
{
    return compute_panel_height(ZelPlan ? ZelPlan->height() : 0);
}

void add_statics_warning(const QString& text, int flag)
{
    if (!Statik1 || !Statik1->Memo1)
        return;
    const bool pipe_clamp = konstruktionsauswahl && konstruktionsauswahl->SP_RS_DE
        && konstruktionsauswahl->SP_RS_DE->down();
    QStringList lines = Statik1->Memo1->lines().list();
    if (!add_warning_line(lines, text, flag, pipe_clamp))
        return;
    for (int i = int(Statik1->Memo1->lines().Count()); i < lines.size(); ++i)
        Statik1->Memo1->lines().Add(lines[i]);
}

void close_element_dialogs()
{
    // A dialog that was never opened is not made for this: its own controls
    // are in their starting state already, and what its close handler does
    // beyond them is done here, each catalogue query closed in the order of
    // the dialogs. The closing leaves the canvas out of placement mode with
    // the cross cursor.
    auto close = [](auto& dialog, TADOQuery* TDataModule1::*query) {
        if (TForm* d = dialog.existing())
            d->Close();
        else if (dialog && query && DataModule1)
            (DataModule1.get()->*query)->Close();
    };
    close(Datenmodul_MS, &TDataModule1::ADOQuery_SK_MS05);
    close(Datenmodul_WK, &TDataModule1::ADOQuery_SK_WK);
    close(DatenmodulR, &TDataModule1::ADOQuery_SK_Rohr);
    close(DF_Kraft, nullptr);
    close(Datenmodul_Wand, nullptr);
    close(Datenmodul_SK, &TDataModule1::ADOQuery_SK_SK);
    close(Datenmodul_SMD, &TDataModule1::ADOQuery_SK_SMD);
    close(Datenmodul_UG, &TDataModule1::ADOQuery_SK_SU);
    close(Datenmodul_GW, &TDataModule1::ADOQuery_SK_GW);
    close(Datenmodul_WBD, &TDataModule1::ADOQuery_SK_WBD);
    close(Datenmodul_AK, &TDataModule1::ADOQuery_SK_AK);
    close(Datenmodul_NC, nullptr);
    if (Graph01 && Graph01->PaintBox1) {
        Graph01->PaintBox1->setTag(-1);
        Graph01->PaintBox1->setCursorId(crCross);
    }
}
