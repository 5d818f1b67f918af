#include "ApplyLanguage.h"
#include "TextStore.h"

#include "Axialu.h"
#include "L_bogen.h"
#include "U_bogenu.h"
#include "Brandu.h"
#include "DF_RL_RSchelleu.h"
#include "BendWindow.h"
#include "DatenmodulR.h"
#include "DF_AK_TXXu.h"
#include "DatenAK.h"
#include "DatenFDG.h"
#include "DatenNCu.h"
#include "DatenSS.h"
#include "DatenTP_TXX.h"
#include "DatenWK.h"
#include "ElementPaletteUpdate.h"
#include "Datenmodul_SK.h"
#include "Datenmodul_SMD.h"
#include "Qbelastungu.h"
#include "wand.h"
#include "F_punkte.h"
#include "FrameParts.h"

#include "FixedPointTexts.h"
#include "FoundationRoutines.h"
#include "DBTeile.h"
#include "InfoBox.h"
#include "Kbelastungu.h"
#include "Pu_tx_de_fbu.h"
#include "Statik01.h"
#include "StaticsAccess.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "zelmorbild.h"
#include "konstruktionsauswahlu.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Grids.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHash>
#include <QWidget>

#include <algorithm>
#include <array>
#include <set>

namespace {

using Text = std::function<QString()>;

Text t(int n)
{
    return [n] { return lookup_text(n); };
}

Text t(const char* before, int n, const char* after = "")
{
    return [=] { return QString::fromUtf8(before) + lookup_text(n) + QString::fromUtf8(after); };
}

Text joined(int a, const char* middle, int b, const char* after = "")
{
    return [=] { return lookup_text(a) + QString::fromUtf8(middle) + lookup_text(b) + QString::fromUtf8(after); };
}

// The text with its first letter a capital ("allgemeine Lager" as a title).
QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

LanguageEntry caption(const char* control, Text text)
{
    return {QString::fromLatin1(control), TextTarget::Caption, std::move(text)};
}

LanguageEntry hint(const char* control, Text text)
{
    return {QString::fromLatin1(control), TextTarget::Hint, std::move(text)};
}

LanguageEntry menu(const char* item, Text text)
{
    return {QString::fromLatin1(item), TextTarget::MenuCaption, std::move(text)};
}

int tag_of(QObject* o)
{
    if (auto* c = dynamic_cast<TControl*>(o))
        return c->tag();
    if (auto* m = dynamic_cast<TMenuItem*>(o))
        return m->tag();
    return 0;
}

bool is_down(QWidget* form, const char* name)
{
    auto* b = find_named_as<TSpeedButton>(form, QString::fromLatin1(name));
    return b && b->down();
}

void set_caption(QWidget* form, const char* name, const QString& text)
{
    set_text_of(find_named(form, QString::fromLatin1(name)), TextTarget::Caption, text);
}

void set_hint(QWidget* form, const char* name, const QString& text)
{
    set_text_of(find_named(form, QString::fromLatin1(name)), TextTarget::Hint, text);
}

// "Einwirkung γF = 1,35 (ständig)": the factor in the user's number format.
QString load_factor(double factor, int kind_text)
{
    QString s = lookup_text(701) + QStringLiteral(" = ") + FormatFloat(QStringLiteral("0.00"), factor);
    if (kind_text > 0)
        s += QStringLiteral(" (") + lookup_text(kind_text) + QLatin1Char(')');
    return s;
}

void partial_factors(QWidget* form)
{
    const int fire = tag_of(find_named(form, QStringLiteral("feuer")));
    if (fire == 0)
        set_caption(form, "ToolButton1", lookup_text(436) + QStringLiteral(" = ") + FormatFloat("0.0", 1.1));
    else if (fire == 1)
        set_caption(form, "ToolButton1", lookup_text(436) + QStringLiteral(" = ") + FormatFloat("0.0", 1.0));
    if (fire == 1) {
        set_caption(form, "ToolButton3", load_factor(1.0, 0));
        return;
    }
    if (fire != 0)
        return;
    switch (tag_of(find_named(form, QStringLiteral("ToolButton3")))) {
    case 135: set_caption(form, "ToolButton3", load_factor(1.35, 426)); break;
    case 140: set_caption(form, "ToolButton3", load_factor(1.40, 427)); break;
    case 150: set_caption(form, "ToolButton3", load_factor(1.50, 428)); break;
    default: break;
    }
}

void sample_hints(QWidget* form)
{
    struct Hint {
        const char* button;
        Text text;
    };
    const bool standard = is_down(form, "SB_4S");
    const bool customer = is_down(form, "SB_4C");
    if (!standard && !customer)
        return;
    // KH02 is the standard edition's sample of a span that sags between
    // L/200 and L/100: its hint says that it shows the warning and gets no
    // statics PDF.
    const std::vector<Hint> standard_hints = {
        {"SpeedButton14", t(624)}, {"SpeedButton15", joined(650, "\n", 1586)}, {"SpeedButton29", t("", 649, " AK")},
        {"SpeedButton30", t(651)}, {"SpeedButton34", t(652)}, {"SpeedButton35", t(653)},
        {"SpeedButton36", t(654)}, {"SpeedButton37", t(655)}, {"SpeedButton38", t(352)}};
    const std::vector<Hint> customer_hints = {
        {"SpeedButton14", t(19)},           {"SpeedButton15", joined(19, " ", 980)},
        {"SpeedButton29", joined(19, " ", 981)}, {"SpeedButton30", joined(290, " ", 982)},
        {"SpeedButton34", t(288)},          {"SpeedButton35", joined(185, " + ", 153)},
        {"SpeedButton36", joined(185, " ", 983)}, {"SpeedButton37", joined(185, " ", 984)},
        {"SpeedButton38", joined(185, " ", 985)}};
    for (const Hint& h : standard ? standard_hints : customer_hints)
        set_hint(form, h.button, h.text());
    // The four fire samples (KF21 to KF24) show a warning after their
    // calculation, the deflection reached in their fire duration: their
    // hints say so, and that they still get their PDF.
    const auto warns = [](int n) { return joined(n, "\n", 1585); };
    const std::vector<Hint> both = {{"SpeedButton39", t(656)}, {"SpeedButton40", t(657)}, {"SpeedButton41", t(658)},
                                    {"SpeedButton42", warns(659)}, {"SpeedButton43", warns(660)}, {"SpeedButton44", warns(661)},
                                    {"SpeedButton45", warns(662)}, {"SpeedButton47", t(148)}, {"SpeedButton48", t(266)},
                                    {"SpeedButton49", t(21)},  {"SpeedButton50", t(50)}};
    for (const Hint& h : both)
        set_hint(form, h.button, h.text());
}

void main_window_conditional(QWidget* form)
{
    partial_factors(form);
    // Steps 5 to 8 follow the partial factors.
    set_hint(form, "SpeedButton33", lookup_text(148));
    set_hint(form, "SpeedButton1", lookup_text(266));
    set_hint(form, "SpeedButton3", lookup_text(21));
    set_text_of(find_named(form, QStringLiteral("SpeedButton8")), TextTarget::CaptionAndHint, lookup_text(50));
    sample_hints(form);
    set_hint(form, "SpeedButton11", lookup_text(664));
    set_hint(form, "SpeedButton16", lookup_text(342));
    set_hint(form, "SpeedButton17", lookup_text(343));
    set_caption(form, "F1351", load_factor(1.35, 426));
    set_caption(form, "F1352", load_factor(1.35, 426));
    set_caption(form, "F1401", load_factor(1.40, 427));
    set_caption(form, "F1501", load_factor(1.50, 428));
    set_caption(form, "F1001", load_factor(1.00, 0));
    // The start page's menu "Datei" with its "Beenden", shown again after
    // a module was left: its bar follows the renamed items.
    if (form == ZelPlan && ZelPlan->Beenden1) {
        ZelPlan->Beenden1->setCaption(lookup_text(333, 1));
        if (auto* file = ZelPlan->Beenden1->parentItem())
            file->setCaption(lookup_text(55, 1));
    }
    // The file type of the PDF save dialog.
    if (form == ZelPlan && ZelPlan->SaveDialog2)
        ZelPlan->SaveDialog2->Filter = pdf_file_type() + QStringLiteral("  |*.pdf");
    // The module pages' captions follow the language and the buttons their captions.
    if (form == ZelPlan)
        ZelPlan->fit_page_buttons();
    // The edition page: its tab shows a picture; its caption and the hint
    // over the tab name it. (By the main window's own members: the
    // workbench docked inside it has pages of the same names.)
    if (form == ZelPlan && ZelPlan->TabSheet4 && ZelPlan->BG_RS) {
        ZelPlan->TabSheet4->setCaption(lookup_text(637));
        ZelPlan->BG_RS->setHint(lookup_text(222));
        if (ZelPlan->ToolButton4)
            ZelPlan->ToolButton4->setCaption(lookup_text(129) + QStringLiteral(" 5.4"));
        // The bar holds its buttons whole: "Catalogue 5.4" pushed "RS" past
        // the width that "Katalog 5.4" leaves it.
        if (auto* bar = dynamic_cast<TToolBar*>(ZelPlan->BG_RS->parentWidget())) {
            int right = 0;
            for (int i = 0; i < bar->ButtonCount(); ++i)
                if (TToolButton* b = bar->Buttons(i); b && !b->isHidden())
                    right = std::max(right, b->geometry().right() + 1);
            bar->setWidth(std::max(bar->width(), right));
        }
    }
}

LanguageStep main_window_step()
{
    LanguageStep s;
    s.window = QStringLiteral("TZelPlan");
    s.form = [] { return static_cast<QWidget*>(ZelPlan.existing()); };
    const std::pair<const char*, int> tool_row[] = {
        {"SpeedButton26", 62},  {"anpassen", 302},      {"Neuzeichnen", 187},   {"ButtonPunkt", 119},
        {"SpeedButton13", 335}, {"SpeedButton23", 56},  {"SpeedButton22", 168}, {"SpeedButton32", 286},
        {"SpeedButton31", 429}, {"SpeedButton27", 699}, {"SpeedButton24", 159}, {"SpeedButton7", 78},
        {"SpeedButton28", 431}};
    for (const auto& [name, n] : tool_row)
        s.entries.push_back(hint(name, [n = n] { return lookup_text(n, 1); }));
    s.entries.push_back(hint("SpeedButton25", [] { return lookup_text(78, 1) + QStringLiteral(" + AUTO"); }));
    const std::pair<const char*, int> tool_row2[] = {
        {"SpeedButton12", 252}, {"SpeedButton20", 432}, {"SpeedButton2", 263},  {"SpeedButton9", 433},
        {"SpeedButton19", 230}, {"SpeedButton21", 434}, {"SpeedButton4", 435},  {"SpeedButton18", 352},
        {"SpeedButton5", 764}};
    for (const auto& [name, n] : tool_row2)
        s.entries.push_back(hint(name, [n = n] { return lookup_text(n, 1); }));
    s.entries.push_back(caption("ToolButton8", [] { return lookup_text(977, 1); }));
    s.entries.push_back(caption("ToolButton6", [] { return lookup_text(423, 1); }));
    // The two beam-bracket systems: each hint names its own, as the
    // workbench's bracket section does once it is chosen.
    s.entries.push_back(hint("SpeedButton52", t("", 702, " TKO 100")));
    s.entries.push_back(hint("SpeedButton53", t("", 702, " TKO 120")));
    s.entries.push_back(hint("SpeedButton56", t(1001)));
    s.entries.push_back(hint("SpeedButton57", t(1002)));
    s.entries.push_back(hint("SpeedButton58", t(994)));
    s.entries.push_back(hint("SpeedButton64", joined(713, " - ", 680)));
    s.entries.push_back(hint("SpeedButton62", t(476)));
    s.entries.push_back(hint("SpeedButton65", t(1055)));
    s.entries.push_back(hint("SpeedButton54", t(835)));
    s.entries.push_back(caption("ToolButton5", t("", 698, " Trastel")));
    s.after = main_window_conditional;
    return s;
}

LanguageStep environment_step()
{
    LanguageStep s;
    s.window = QStringLiteral("Tdatenformular");
    s.form = [] { return static_cast<QWidget*>(datenformular.existing()); };
    s.entries = {caption("Fehler01", joined(308, " ", 325)),
                 caption("Fehler02", t(142)),
                 caption("Fehler03", [] {
                     return lookup_text(465) + QStringLiteral(" Fk") + lookup_text(305) + QStringLiteral("! ")
                         + lookup_text(141);
                 }),
                 caption("Fehler04", t("", 518, " 160 N/mm^2")),
                 caption("Fehler05", t(317)),
                 caption("Fehler06", t(520)),
                 caption("Fehler07", t(520))};
    return s;
}

// The length of text n of the store, in the interface language whose text
// starts `shown` (the longest, where one language's text starts another's:
// "Profil", "Profilé"); -1 when none does.
int store_text_prefix(const QString& shown, int n)
{
    LookupContext c;
    c.store = &program_text_store();
    int longest = -1;
    // A language whose list was never read showed no text yet.
    for (int ui = 0; ui < 32; ++ui) {
        if (!c.store->has_read(ui_language_list(ui)))
            continue;
        c.ui_language = ui;
        const QString text = lookup_text(c, n, 0);
        if (!text.isEmpty() && shown.startsWith(text))
            longest = std::max(longest, int(text.size()));
    }
    return longest;
}

// True when the text is text n of the store in one of the interface languages.
bool shows_store_text(const QString& shown, int n)
{
    if (store_text_prefix(shown, n) == int(shown.size()))
        return true;
    // A shorter text of another language may start the shown one ("Ferrit",
    // "Ferrite"): every language is compared whole.
    LookupContext c;
    c.store = &program_text_store();
    for (int ui = 0; ui < 32; ++ui) {
        if (!c.store->has_read(ui_language_list(ui)))
            continue;
        c.ui_language = ui;
        if (lookup_text(c, n, 0) == shown)
            return true;
    }
    return false;
}

// `shown` with its leading store text n, followed by nothing or a blank and
// the rest, in the language now in use; any other text as it is.
QString renewed_heading(const QString& shown, int n)
{
    const int heading = store_text_prefix(shown, n);
    if (heading < 0)
        return shown;
    const QString rest = shown.mid(heading);
    if (!rest.isEmpty() && !rest.startsWith(QLatin1Char(' ')))
        return shown;
    return lookup_text(n) + rest;
}

void renew_caption(TControl* c, std::initializer_list<int> texts)
{
    for (int n : texts)
        c->setCaption(renewed_heading(c->caption(), n));
}

// A heading of two store texts with a blank between ("Festpunktberechnung
// Axialkompensator"), followed by what the window added: both parts follow
// the language.
void renew_two_part_caption(TControl* c, int first, int second)
{
    const QString shown = c->caption();
    const int one = store_text_prefix(shown, first);
    if (one < 0 || shown.mid(one, 1) != QLatin1String(" "))
        return;
    const QString rest = shown.mid(one + 1);
    const int two = store_text_prefix(rest, second);
    if (two < 0 || (two < rest.size() && rest[two] != QLatin1Char(' ')))
        return;
    c->setCaption(lookup_text(first) + QLatin1Char(' ') + lookup_text(second) + rest.mid(two));
}

// The untitled project's name, the opened file's and the member's headings
// and the modified mark were fetched in the language of their moment; they
// follow a change of language.
void editor_conditional(QWidget*)
{
    if (!Graph01.existing())
        return;
    // The file types of the open and save dialogs.
    const QString statics = lookup_text(1421);
    if (Graph01->OpenDialog1)
        Graph01->OpenDialog1->Filter = statics + QStringLiteral(" [ *.stk ]|*.stk|") + statics + QStringLiteral(" [ *.st2]|*.st2");
    if (Graph01->SaveDialog1)
        Graph01->SaveDialog1->Filter = statics + QStringLiteral("  (*.stk)|*.stk");
    // The untitled name is one text: renewed whole, before the heading of
    // an opened file's name would renew its first word alone and leave
    // "Projekt -untitled-".
    if (shows_store_text(Graph01->Panel34->caption(), 405))
        Graph01->Panel34->setCaption(lookup_text(405));
    else
        renew_caption(Graph01->Panel34, {311});
    renew_caption(Graph01->Panel15, {199, 253});
    // The permitted yield strength's symbol before its value.
    if (const QString shown = Graph01->Panel14->caption(); shown.contains(QLatin1String(" = "))) {
        const qsizetype at = shown.indexOf(QLatin1String(" = "));
        if (shows_store_text(shown.left(at), 1423))
            Graph01->Panel14->setCaption(lookup_text(1423) + shown.mid(at));
    }
    if (zelmorbild.existing())
        zelmorbild->StatusBar1->setSimpleText(renewed_heading(zelmorbild->StatusBar1->simpleText(), 419));
    if (KBelastungen.existing())
        KBelastungen->StringGrid1->setCells(0, 0, renewed_heading(KBelastungen->StringGrid1->cells(0, 0), 27));
    if (shows_store_text(Graph01->caption(), 405))
        Graph01->setCaption(lookup_text(405));
    // An empty panel is an unchanged construction in every language.
    if (TStatusPanel* modified = Graph01->StatusBar1->Panels(0);
        modified && !modified->text().isEmpty() && shows_store_text(modified->text(), 347))
        modified->setText(lookup_text(347));
    // The panel of the modified mark holds the mark whole in every language.
    if (TStatusPanel* modified = Graph01->StatusBar1->Panels(0)) {
        const int needed = QFontMetrics(Graph01->StatusBar1->font()).horizontalAdvance(lookup_text(347)) + 10;
        if (modified->width() < needed)
            modified->setWidth(needed);
    }
    // The sum of the loads keeps its figures under the new heading; in its
    // place before there is anything to sum, the next step's guide.
    if (TStatusPanel* sum = Graph01->StatusBar1->Panels(3)) {
        const int heading = store_text_prefix(sum->text(), 392);
        if (heading >= 0)
            sum->setText(lookup_text(392) + sum->text().mid(heading));
        for (int guide : {1202, 1460})
            if (shows_store_text(sum->text(), guide))
                show_status_text_whole(Graph01->StatusBar1, 3, lookup_text(guide));
    }
}

void renew_named(QWidget* form, const char* control, std::initializer_list<int> texts)
{
    if (auto* c = find_named_as<TControl>(form, QString::fromLatin1(control)))
        renew_caption(c, texts);
}

// The fixed-point module windows: titles, the pipe series and the size
// headings were written in the language of their moment.
void fixed_point_windows()
{
    // Only the windows made so far: one made later takes the language then.
    for (QWidget* w : std::initializer_list<QWidget*>{LBogen.existing(), UBogen.existing(), Axial.existing(),
                                                      Festp_01.existing()})
        if (w) {
            translate_fixed_point_window(w);
            // The pipe dialog's lists, open or not: a dialog left open
            // through the switch is not activated again.
            if (auto* bend = dynamic_cast<TBendWindow*>(w); bend && bend->pipeListsFilled)
                bend->translate_pipe_lists();
            else if (auto* axial = dynamic_cast<TAxial*>(w); axial && axial->pipeListsFilled)
                axial->translate_pipe_lists();
            else if (auto* trestle = dynamic_cast<TFestp_01*>(w); trestle && trestle->pipeListsFilled) {
                trestle->translate();
                trestle->translate_results();
            }
        }
}

LanguageStep editor_step()
{
    LanguageStep s;
    s.window = QStringLiteral("TGraph01");
    s.form = [] { return static_cast<QWidget*>(Graph01.existing()); };
    s.entries = {caption("Panel1", t(" x-", 362)),         caption("Panel6a", t(" y-", 362)),
                 hint("SpeedButtonbrand", t(690)),         menu("MS_aendern", t(580)),
                 menu("Abbruch1", t(513)),                 menu("Datenbankaufrufen1", t(691)),
                 menu("SttzweitefrRohrendern1", t(682)),   menu("AutoKorrektur1", t(767)),
                 menu("Belastungen1", t(712)),             hint("Panel19", t(993)),
                 hint("Image2", t(993)),                   hint("PaintBox1", t(1463)),
                 hint("PaintBox4", t(1464))};
    s.after = [](QWidget* form) {
        editor_conditional(form);
        fixed_point_windows();
        renew_statics_warnings_in_language();
    };
    return s;
}

// The portal results: per member the labels of its moments, its
// deflection, its span ratio and its utilisation.
void portal_result_entries(std::vector<LanguageEntry>& entries)
{
    const char* const rows[][3] = {{"Panel203", "Panel202", "Panel290"}, {"Panel243", "Panel188", "Panel295"},
                                   {"Panel278", "Panel262", "Panel301a"}, {"Panel280", "Panel381", "Panel385"},
                                   {"Panel248", "Panel281", "Panel390"}};
    // Per member its smallest and largest moment.
    const char* const moments[][2] = {{"Panel215", "Panel217"}, {"Panel185", "Panel184"}, {"Panel275", "Panel277"},
                                      {"Panel361", "Panel237"}, {"Panel236", "Panel241"}};
    for (const auto& member : moments) {
        entries.push_back({QStringLiteral("Label_") + QLatin1String(member[0]), TextTarget::Caption, t("", 1357, " [kNm]")});
        entries.push_back({QStringLiteral("Label_") + QLatin1String(member[1]), TextTarget::Caption, t("", 1353, " [kNm]")});
    }
    for (const auto& member : rows) {
        entries.push_back({QStringLiteral("Label_") + QLatin1String(member[0]), TextTarget::Caption, t("", 440, " [mm]")});
        entries.push_back({QStringLiteral("Label_") + QLatin1String(member[1]), TextTarget::Caption, t("", 272, " l / f")});
        entries.push_back({QStringLiteral("Label_") + QLatin1String(member[2]), TextTarget::Caption, t("", 1013, " [%]")});
    }
    // The design strength: "zul." of the store without its full stop, as
    // the symbol writes it ("f y,d zul").
    for (const char* panel : {"Panel208", "Panel194", "Panel268", "Panel376", "Panel254"})
        entries.push_back({QStringLiteral("Label_") + QLatin1String(panel), TextTarget::Caption, [] {
                               QString permitted = lookup_text(305).trimmed();
                               if (permitted.endsWith(QLatin1Char('.')))
                                   permitted.chop(1);
                               return QStringLiteral("f y,d ") + permitted + QStringLiteral(" [N/mm\u00b2]");
                           }});
}

std::vector<LanguageEntry> workbench_entries()
{
    std::vector<LanguageEntry> entries{
        // The building body's material (the structure tree's menu) and the
        // ceiling kind's holder rows.
        menu("BetonC20251", t(1462)), menu("IProfilStahl1", t(1461)),
        caption("SpeedButton18", t("  ", 11)), caption("SpeedButton48", t("  ", 1092)),
        caption("", t(666)), caption("Panel474", t(" % ", 552)),
        caption("Label3", t(679)), caption("Label5", t("", 715, " [mm]")), caption("Label7", t("", 675, " Nm")),
        caption("Label10", t("", 676, " mm")),
        caption("Label12", t("", 673, " N/mm^2")), caption("Label13", t(169)), caption("Label14", t(305)),
        caption("Label15", t(174)), caption("Label28", t("", 680, " 1 [mm]")),
        caption("CategoryPanel10", t(434)), caption("CategoryPanel11", t(87)), caption("CategoryPanel13", t(712)),
        caption("CategoryPanel14", t(669)), caption("CategoryPanel15", t(712)), caption("CategoryPanel17", t(1011)),
        caption("CategoryPanel22", t("", 715, " 1 + 2")), caption("CategoryPanel23", t("", 715, " 1")),
        caption("CategoryPanel24", t("", 680, " 2")), caption("CategoryPanel25", t("", 680, " 3")),
        caption("CategoryPanel26", t("", 680, " 1")), caption("CategoryPanel28", t("", 715, " 2")),
        caption("CategoryPanel29", t(1088)),
        caption("Panel7", t("", 667, " C20/25")), caption("Panel17", t("", 247, " [N/mm^2]")),
        caption("Panel18", t("  ", 677, " fy =")), caption("CategoryPanel12", t(669)), caption("Panel67", t(702)), caption("Panel171", t(78)),
        caption("Button1", t(678)), caption("Button2", t(513)), caption("Button6", t(767)),
        caption("Button7", t(355)),
        caption("SpeedButton11", t(480)), caption("CategoryPanel30", t(480)), caption("Panel16", t(358)),
        // The palette: building body, components and loads.
        caption("CategoryPanel16", t(1544)), caption("wand_l", t(281)), caption("wand_r", t(282)),
        caption("SpeedButton30", t(59)), caption("SpeedButton31", t(103)),
        caption("SpeedButton32", joined(234, " -", 103, "-")), caption("SpeedButton26", joined(234, " -", 59, "-")),
        caption("SpeedButton27", t(42)),
        caption("SpeedButton52", t("  ", 185)), caption("SpeedButton10", t("  ", 19)),
        caption("SpeedButton15", t("  ", 290)), caption("SpeedButton14", t("  ", 288)),
        caption("SpeedButton55", t("  ", 248)), caption("SpeedButton5", t("  ", 110)),
        caption("SpeedButton3", t("  ", 2055)), caption("SpeedButton9", t("  ", 250)),
        caption("SpeedButton56", t("  ", 267)), caption("SpeedButton4", t("  ", 1543)),
        caption("SpeedButton16", t("  ", 63, " S")),
        caption("Einzelkraft_sekrecht", t("  ", 1540)), caption("Kraft_x", t("  ", 122)),
        caption("Belastung_q", t("  ", 245)), caption("Moment_M", t("  ", 182)), caption("Rohre_R", t("  ", 218)),
        caption("SpeedButton7", t("  ", 1542)), caption("kraftw", t("  ", 1541)),
        caption("Button15", t(1545)),
        // The bearings page.
        caption("SpeedButton8", t("  ", 282)), caption("SpeedButton6", t("  ", 281)),
        caption("SpeedButton53", t("  ", 59)), caption("SpeedButton54", t("  ", 103)),
        caption("SpeedButton1", t("  ", 162)), caption("SpeedButton13", t("  ", 162)),
        caption("SpeedButton2", t("  ", 88)), caption("SpeedButton17", t("  ", 88)),
        // The beam page: the standards' section names stay as the standards write them.
        caption("SpeedButton25", t("  DIN 1025 T1 (", 1417, ") ")), caption("SpeedButton28", t("  ", 235)),
        caption("CategoryPanel31", t(1418)),
        caption("CheckBox10", joined(1419, " ", 281)), caption("CheckBox11", joined(1419, " ", 282)),
        caption("CheckBox12", joined(1419, " ", 103)), caption("CheckBox13", joined(1419, " ", 59)),
        hint("SpeedButton7", t(207)), hint("SpeedButton26", joined(234, " - ", 59)), hint("SpeedButton27", t(42)),
        hint("SpeedButton30", t(59)), hint("SpeedButton31", t(103)), hint("SpeedButton32", joined(234, " - ", 103)),
        hint("Einzelkraft_sekrecht", t(147)), hint("Kraft_x", t(671)), hint("Belastung_q", t(245)),
        hint("Moment_M", t(670)), hint("Rohre_R", t(218)),
        hint("wand_l", t(281)), hint("wand_r", t(282)), caption("RadioGroup1", t(713)),
        caption("CheckBox1", t("", 168, " - AUTO")), caption("CheckBox2", t(714)),
        caption("CheckBox3", t(1339)), caption("CheckBox4a", joined(43, " ", 185)),
        caption("LabelFWD", t("FWD - ", 96, " [min]")),
        // The panel over the structure tree and the element list.
        caption("CategoryPanel8", t(1258)),
        // The title bar and the fire-case panel's title.
        caption("Panel35", t(666)), caption("Panelbrad_T", t(1257)),
        // The frame system's, the brackets' and the beams' pages: the part
        // names follow the language, the catalogue designations stay.
        caption("SpeedButton12", [] { return QStringLiteral("  ") + lookup_text(19) + QLatin1Char(' ') + frame_parts::kCantilever; }),
        caption("SpeedButton20", [] { return QStringLiteral("  ") + lookup_text(199) + QLatin1Char(' ') + frame_parts::kProfilePrefix; }),
        caption("SpeedButton40", [] { return QStringLiteral("  ") + lookup_text(702) + QLatin1Char(' ') + frame_parts::kBeamBracket; }),
        caption("SpeedButton41", [] { return QStringLiteral("  ") + lookup_text(66) + QLatin1Char(' ') + frame_parts::kRailAdapter; }),
        caption("SpeedButton42", [] { return QStringLiteral("  ") + lookup_text(1) + QLatin1Char(' ') + frame_parts::kConnector80A; }),
        caption("SpeedButton44", [] { return QStringLiteral("  ") + lookup_text(1) + QLatin1Char(' ') + frame_parts::kConnector80; }),
        caption("SpeedButton45", [] { return QStringLiteral("  ") + lookup_text(1) + QLatin1Char(' ') + frame_parts::kConnector80E; }),
        caption("SpeedButton43", [] { return QStringLiteral("  ") + lookup_text(288) + QLatin1Char(' ') + frame_parts::kWallPlate80; }),
        caption("SpeedButton46", t("  ", 232)), caption("SpeedButton49", t("  ", 702)),
        caption("CategoryPanel18", t(1320)), caption("CategoryPanel33", t(1321)),
        caption("CategoryPanel19", t("", 680, " 1")), caption("CategoryPanel20", t("", 680, " 2")),
        caption("CategoryPanel21", t("", 680, " 3")), caption("Panel36", t("System 100 ", 263)),
        caption("Panel_portal_K", t(1322)),
        // The construction levels' page.
        caption("Label4", t("", 406, ":")), caption("Label6", t("", 406, ":")),
        hint("SpeedButton23", t(1319)), hint("SpeedButton39", t(1319)),
        // The pipe run's page.
        caption("CategoryPanel32", t(749)), caption("CategoryPanel35", t(126)), caption("CategoryPanel36", t(153)),
        caption("CategoryPanel37", t(620)), caption("CategoryPanel34", t(1316)),
        caption("CheckBox5", t("", 449, " x = 0")), caption("CheckBox6", t("", 449, " x = L")), caption("CheckBox9", t(374)),
        caption("Button3", t(1313)), caption("Button4", t(1314)), caption("Button5", t(1315)),
        // The pipe clamp's page.
        caption("Label40", t(1312)), caption("LPanel421", t("", 482, " [mm]")), caption("LPanel423", t("", 283, " [mm]")),
        caption("LEdit26", t("", 251, " [mm]")), caption("LPanel438", t(443)), caption("LPanel429", t(171)),
        caption("Button11", t(365)), caption("Button12", t(365)), caption("Button13", t(365)), caption("Button14", t(365)),
        caption("RadioGroup8", t("SMD - ", 76)), caption("CheckBox18", t("", 267, " Xug [mm]")),
        // The frame portal's results: the utilisation of each post.
        caption("Panel355", t("", 1013, " A1 E1")), caption("Panel359", t("", 1013, " A2 E1")),
        caption("Panel409", t("", 1013, " A1 E2")), caption("Panel404", t("", 1013, " A2 E2")),
        caption("Panel398", t("", 1013, " A1 E3")), caption("Panel393", t("", 1013, " A2 E3")),
        // The pages: their tabs are hidden, but a page's hint shows over
        // every part of it that has none of its own. The frame system's,
        // the brackets' and the portal's pages are named by their systems.
        caption("wand", t(1304)), hint("wand", t(1307)), caption("TabSheet1", t(669)), hint("TabSheet1", t(1308)),
        caption("TabSheet2", t(712)), hint("TabSheet2", t(432)), caption("TabSheet3", t(153)),
        hint("TabSheet3", [] { return capitalised(lookup_text(434)); }), caption("MM", t(1310)), hint("MM", t(168)),
        caption("TabSheet6", t(343)), caption("Ergebnisse", t(78)), hint("Ergebnisse", t(1309)),
        caption("TabSheet4", t(1305)), hint("TabSheet4", t(263)), caption("TabSheet5", t(1306)),
        hint("TabSheet5", t(286)), caption("TabSheet7", t(435)), caption("TabSheet8", t(1311)),
    };
    portal_result_entries(entries);
    return entries;
}

void refill(QWidget* form, const char* name, std::initializer_list<int> texts)
{
    auto* box = find_named_as<TComboBox>(form, QString::fromLatin1(name));
    if (!box)
        return;
    box->items().Clear();
    for (int n : texts)
        box->items().Add(lookup_text(n));
    box->setItemIndex(-1);
}

// A caption in the room of its row, measured in the font the control
// paints with; one too long for it is shortened with the whole text as its
// hint.
void fit_caption(QWidget* form, const char* name, const QString& text, int room)
{
    auto* c = find_named_as<TControl>(form, QString::fromLatin1(name));
    if (!c)
        return;
    // A label keeps the room of its row, whatever its text.
    if (auto* label = dynamic_cast<TLabel*>(c)) {
        label->setAutoSize(false);
        label->setWidth(room);
    }
    const QFontMetrics metrics(c->Font().qfont());
    if (metrics.horizontalAdvance(text) <= room) {
        c->setCaption(text);
        c->setHint(QString());
        return;
    }
    const QString ellipsis(QChar(0x2026));
    QString part = text;
    while (!part.isEmpty() && metrics.horizontalAdvance(part + ellipsis) > room)
        part.chop(1);
    c->setCaption(part.trimmed() + ellipsis);
    c->setHint(text);
    c->setShowHint(true);
}

// The pipe run's page: the labels left of their fields at 118 pixels (the
// run's length at 136), the check boxes of the bearings beside theirs.
void pipe_run_page(QWidget* form)
{
    const int room = 112;
    // The heads over the pipe grid's two columns.
    fit_caption(form, "Panel40", QStringLiteral("  ") + lookup_text(482), 72);
    fit_caption(form, "Panel41", QStringLiteral("  ") + lookup_text(283), 72);
    fit_caption(form, "LEdit6", lookup_text(221) + QStringLiteral(" [mm]"), 130);
    fit_caption(form, "LEdit13", lookup_text(43), room);
    fit_caption(form, "LEdit12", lookup_text(747) + QStringLiteral(" [kg/dm^3]"), room);
    fit_caption(form, "LEdit10", lookup_text(514), room);
    fit_caption(form, "LEdit14", lookup_text(1317), room);
    fit_caption(form, "LEdit15", lookup_text(171) + QStringLiteral(" [°C]"), room);
    fit_caption(form, "CheckBox7", lookup_text(88) + QStringLiteral(" x ="), 110 - 20);
    fit_caption(form, "CheckBox8", lookup_text(162) + QStringLiteral(" x ="), 110 - 20);
}

// The pipe clamp's page: its labels in the room left of their fields, a
// label too long for it shortened with the whole text as its hint; the
// catalogue's designations (the support elements, the joints) stay.
void pipe_clamp_page(QWidget* form)
{
    const auto fit = [form](const char* name, const QString& text, int room) { fit_caption(form, name, text, room); };
    const auto set = [form](const char* name, const QString& text) { set_caption(form, name, text); };
    // Left of a field at 118 pixels.
    const int room = 112;
    const QString mm = QStringLiteral(" [mm]");
    // The page title beside a scroll bar too.
    fit("Label40", lookup_text(1312), 180);
    fit("LEdit22", lookup_text(59) + QStringLiteral("  y = [mm]"), room);
    fit("LPanel421", lookup_text(482) + mm, room);
    fit("LPanel423", lookup_text(283) + mm, room);
    fit("LPanel431", lookup_text(1291), room);
    fit("LEdit26", lookup_text(251) + mm, room);
    fit("LPanel438", lookup_text(443), room);
    fit("LPanel429", lookup_text(171), room);
    fit("LEdit28", lookup_text(1292), room);
    fit("LEdit27", lookup_text(1293), room);
    fit("LEdit23", lookup_text(1294), room);
    fit("LEdit24", lookup_text(214) + QStringLiteral("  y = [mm]"), room);
    fit("LEdit25", lookup_text(214) + QStringLiteral("  x = [mm]"), room);
    fit("LEdit29", lookup_text(147) + QStringLiteral(" Fx [kN]"), room);
    fit("LEdit30", lookup_text(147) + QStringLiteral(" Fy [kN]"), room);
    fit("LPanelRSlinks", QStringLiteral("RS_") + lookup_text(1299) + QLatin1Char(' ') + lookup_text(1337), room);
    fit("LPanelRSrechts", QStringLiteral("RS_") + lookup_text(1336) + QLatin1Char(' ') + lookup_text(1337), room);
    fit("LPanelRSyL", QStringLiteral("RSy ") + lookup_text(1299), room);
    fit("LPanelRSyR", QStringLiteral("RSy ") + lookup_text(1336), room);
    fit("LPanelRSy", QStringLiteral("SMDy ") + lookup_text(1337), room);
    for (const char* button : {"Button11", "Button12", "Button13", "Button14"})
        set(button, lookup_text(365));
    for (const char* button : {"Button8", "Button9", "Button10"})
        set(button, lookup_text(1295));
    set("RadioGroup8", QStringLiteral("SMD - ") + lookup_text(76));
    // Check boxes: their text beside the box.
    fit("CheckBox14", QStringLiteral("UG ") + lookup_text(1299), 96 - 20);
    fit("CheckBox15", QStringLiteral("UG ") + lookup_text(1336), 96 - 20);
    fit("CheckBox17", lookup_text(363) + QStringLiteral(" h [mm]"), 196 - 20);
    fit("CheckBox18", lookup_text(267) + QStringLiteral(" Xug [mm]"), 196 - 20);
    // The medium, in brackets.
    if (auto* medium = find_named_as<TControl>(form, QStringLiteral("Panel429"))) {
        const QString shown = medium->caption();
        if (shown.startsWith(QLatin1Char('(')) && shown.endsWith(QLatin1Char(')')))
            for (int n : {623, 106, 171})
                if (shows_store_text(shown.mid(1, shown.size() - 2), n)) {
                    medium->setCaption(QStringLiteral("(") + lookup_text(n) + QStringLiteral(")"));
                    break;
                }
    }
    // The insulation and the jacket taken over from the clamp's pipe dialog.
    const auto renew_edit = [form](const char* name, std::initializer_list<int> rows) {
        if (auto* edit = find_named_as<TEdit>(form, QString::fromLatin1(name)))
            for (int n : rows)
                if (shows_store_text(edit->text(), n)) {
                    edit->setText(lookup_text(n));
                    break;
                }
    };
    renew_edit("Edit28", {375});
    renew_edit("Edit27", {175, 101, 130});
    renew_edit("Edit23", {539, 540, 541, 190});
    // The clamp's description: its words follow, the figures and the screw stay.
    if (auto* clamp = find_named_as<TControl>(form, QStringLiteral("Label20"))) {
        QStringList lines = clamp->caption().split(QLatin1Char('\n'));
        for (QString& line : lines) {
            const QString word = line.trimmed();
            for (int n : {1296, 1297, 1298, 394})
                if (!word.isEmpty() && shows_store_text(word, n)) {
                    line = lookup_text(n) + line.mid(line.indexOf(word) + word.size());
                    break;
                }
        }
        clamp->setCaption(lines.join(QLatin1Char('\n')));
    }
    // The page fits its controls to the room beside its scroll bar anew,
    // with the texts of this language.
    if (auto* statik = dynamic_cast<TStatik1*>(form); statik && statik->ScrollBox_RS && statik->ScrollBox_RS->OnResize)
        statik->ScrollBox_RS->OnResize(statik->ScrollBox_RS);
}

// The beams page's material switches, long in some languages ("Profilé en T Mur gauche"): a switch alone on its row takes
// the row up to the size list's right edge, the one beside the list the
// room left of it; a text that still does not fit shows shortened with the
// whole of it as the hint.
void beam_material_page(QWidget* form)
{
    auto* statik = dynamic_cast<TStatik1*>(form);
    if (!statik || !statik->ComboBox8)
        return;
    const TComboBox* sizes = statik->ComboBox8;
    const std::pair<TCheckBox*, int> switches[] = {{statik->CheckBox10, 281}, {statik->CheckBox11, 282},
                                                   {statik->CheckBox12, 103}, {statik->CheckBox13, 59}};
    const QString ellipsis(QChar(0x2026));
    for (const auto& [box, side] : switches) {
        if (!box)
            continue;
        const bool besideSizes = box->top() < sizes->top() + sizes->height() && sizes->top() < box->top() + box->height();
        const int right = besideSizes ? sizes->left() - 4 : sizes->left() + sizes->width();
        box->setWidth(right - box->left());
        // What the switch needs, its mark and its text, as the style asks.
        auto* shown = box->findChild<QCheckBox*>();
        const auto needed = [shown] { return shown ? shown->sizeHint().width() : 0; };
        const QString text = lookup_text(1419) + QLatin1Char(' ') + lookup_text(side);
        box->setCaption(text);
        box->setHint(QString());
        if (needed() <= box->width())
            continue;
        QString part = text;
        do {
            part.chop(1);
            box->setCaption(part.trimmed() + ellipsis);
        } while (!part.isEmpty() && needed() > box->width());
        box->setHint(text);
        box->setShowHint(true);
    }
}

// Where the deflection was rated: "im Abschnitt [0 - 1200]" keeps its
// section, the whole length its words; without a rating the note is empty.
// The report prints the note as it stands.
void deflection_place(QWidget* form)
{
    auto* memo = find_named_as<TMemo>(form, QStringLiteral("Memo4"));
    if (!memo)
        return;
    const QString shown = memo->lines().list().join(QLatin1Char('\n'));
    QString renewed;
    if (const int heading = store_text_prefix(shown, 118); heading >= 0 && shown.mid(heading).startsWith(QStringLiteral(" [")))
        renewed = lookup_text(118) + shown.mid(heading);
    else if (shows_store_text(shown, 44))
        renewed = lookup_text(44);
    if (renewed != shown)
        set_text_of(memo, TextTarget::MemoText, renewed);
}

bool is_store_text(QString shown, int n);

void workbench_lists(QWidget* form)
{
    pipe_clamp_page(form);
    beam_material_page(form);
    pipe_run_page(form);
    // The connection rows name where the portal is fixed: the ceiling or
    // the floor (the floor tested last, so it wins); with neither kind
    // chosen they keep the place they name, in the new language.
    QWidget* kind = konstruktionsauswahl;
    int place = 59;
    if (auto* row = find_named_as<TControl>(form, QStringLiteral("Panel201")))
        if (is_store_text(row->caption().section(QStringLiteral(" A1 "), 1), 103))
            place = 103;
    for (const auto& [button, p] : {std::pair{"SP_UP_DE", 59}, std::pair{"SP_UP_FB", 103}})
        if (is_down(kind, button))
            place = p;
    // The first level's utilisation reads " < 100 %" until a portal's
    // calculation writes its figure there; a figure is no word and stays.
    if (auto* level1 = find_named_as<TControl>(form, QStringLiteral("Panel301a")); level1 && level1->caption().trimmed().isEmpty())
        level1->setCaption(QStringLiteral(" < 100 %"));
    set_caption(form, "Panel201", joined(1013, " A1 ", place)());
    set_caption(form, "Panel341", joined(1013, " A2 ", place)());
    refill(form, "ComboBox3", {287, 106, 171});
    refill(form, "ComboBox4", {175, 101, 130});
    refill(form, "ComboBox5", {539, 540, 541});
    if (auto* tree = find_named_as<TTreeView>(form, QStringLiteral("TreeView1"))) {
        tree->Items()->Clear();
        tree->Items()->Add(nullptr, lookup_text(352));
    }
    // The palette's hints repeat their buttons' captions, unless an entry
    // gives the button a hint of its own.
    std::set<QString> ownHints;
    for (const LanguageEntry& e : workbench_entries())
        if (e.target == TextTarget::Hint || e.target == TextTarget::CaptionAndHint)
            ownHints.insert(e.control);
    for (auto* b : form->findChildren<TSpeedButton*>())
        if (b->property("hintIsCaption").toBool() && !ownHints.count(b->objectName()))
            b->setHint(b->caption().trimmed());
    // In the fire case the greyed fixed ends go on saying why.
    if (form && form == Statik1.existing())
        name_refused_fixed_ends(fire_case_shown());
    // The positions of the results' extremes keep their figures ("bei x="
    // along a horizontal member, "bei y=" along an upright one).
    for (const char* name : {"BL1", "BL2", "DL1", "DL2"})
        if (auto* label = find_named_as<TControl>(form, QString::fromLatin1(name)))
            for (int n : {33, 34}) {
                const int heading = store_text_prefix(label->caption(), n);
                if (heading >= 0) {
                    label->setCaption(lookup_text(n) + label->caption().mid(heading));
                    break;
                }
            }
    deflection_place(form);
    // The pipe run's series, its choice kept by position.
    if (auto* series = find_named_as<TComboBox>(form, QStringLiteral("ComboBox2"))) {
        const int keep = series->itemIndex();
        series->items().Clear();
        for (const QString& item : {lookup_text(485) + QStringLiteral(" (") + lookup_text(725) + QStringLiteral(") DIN 2448"),
                                    lookup_text(487) + QStringLiteral(" DIN 2458"), lookup_text(396) + QStringLiteral(" DIN 2440"),
                                    lookup_text(487) + QStringLiteral(" DIN 24151"), lookup_text(544) + QStringLiteral(" DIN 1786"),
                                    lookup_text(551) + QStringLiteral(" DIN 2463")})
            series->items().Add(item);
        series->setItemIndex(keep);
    }
    // The structure tree holds texts of the language it was built in: built
    // again from the building body, it shows the new one.
    if (auto* statik = dynamic_cast<TStatik1*>(form); statik && statik->TreeView2->Items()->Count() > 0)
        statik->CategoryPanel8Click(nullptr);
    // The automatic save's mark ("Speichern") was written by its timer in
    // the language of that moment.
    if (auto* statik = dynamic_cast<TStatik1*>(form); statik && statik->Panel61
        && shows_store_text(statik->Panel61->caption(), 328))
        statik->Panel61->setCaption(lookup_text(328));
}

LanguageStep workbench_step()
{
    LanguageStep s;
    s.window = QStringLiteral("TStatik1");
    s.form = [] { return static_cast<QWidget*>(Statik1.existing()); };
    s.entries = workbench_entries();
    s.after = workbench_lists;
    s.keeps_controls = true;
    return s;
}

// The statics' pipe dialog: its series, insulation and jacket lists.
LanguageStep pipe_dialog_step()
{
    LanguageStep s;
    s.window = QStringLiteral("TDatenmodulR");
    s.form = [] { return static_cast<QWidget*>(DatenmodulR.existing()); };
    // The dialog stays open beside the main window: what it shows follows
    // a switch at once, its choices and figures kept.
    s.after = [](QWidget* form) {
        auto* pipes = dynamic_cast<TDatenmodulR*>(form);
        if (!pipes)
            return;
        pipes->rebuild_lists();
        pipes->set_texts();
        pipes->fit_grid_columns();
        renew_two_part_caption(pipes, 368, 214);
        renew_caption(pipes->Panel9, {35});
        pipes->Edit1->setHint(lookup_text(1465));
        renew_caption(pipes->SpeedButton1, {287, 106, 171});
        renew_caption(pipes->SpeedButton2, {374, 375});
        if (shows_store_text(pipes->Button1->caption(), 365))
            pipes->Button1->setCaption(lookup_text(365));
        if (shows_store_text(pipes->Button2->caption(), 366))
            pipes->Button2->setCaption(lookup_text(366));
    };
    return s;
}

// The fire-case window: its labels, and the profile's placeholder until the
// check writes a designation there.
LanguageStep fire_case_step()
{
    LanguageStep s;
    s.window = QStringLiteral("Tbrand");
    s.form = [] { return static_cast<QWidget*>(brand.existing()); };
    s.after = [](QWidget* form) {
        auto* fire = dynamic_cast<Tbrand*>(form);
        if (!fire)
            return;
        fire->apply_texts();
        if (shows_store_text(fire->Panel4->caption(), 199))
            fire->Panel4->setCaption(lookup_text(199));
    };
    return s;
}

// The pipe-clamp construction's pipe dialog, open beside the workbench.
LanguageStep clamp_pipe_dialog_step()
{
    LanguageStep s;
    s.window = QStringLiteral("TDF_RL_RSchelle");
    s.form = [] { return static_cast<QWidget*>(DF_RL_RSchelle.existing()); };
    s.after = [](QWidget* form) {
        if (auto* dialog = dynamic_cast<TDF_RL_RSchelle*>(form))
            dialog->apply_texts();
    };
    return s;
}

// The information box: its title and the two heads beside the product's
// name and version, also while it waits hidden.
LanguageStep info_box_step()
{
    LanguageStep s;
    s.window = QStringLiteral("TInfoBox");
    s.form = [] { return static_cast<QWidget*>(InfoBox.existing()); };
    s.entries = {caption("", t(343)), caption("Panel8", t(602)), caption("Panel7", t(273))};
    return s;
}

// The element list stays open beside the drawing: its title, buttons,
// guide and the names in its rows follow a switch at once.
LanguageStep element_list_step()
{
    LanguageStep s;
    s.window = QStringLiteral("TDBTeile");
    s.form = [] { return static_cast<QWidget*>(DBTeile.existing()); };
    s.entries = {caption("", [] { return lookup_text(56) + QLatin1Char(' ') + lookup_text(576); }), caption("Button3", t(580)), caption("Button2", t(579)),
                 caption("Button1", t(578))};
    s.after = [](QWidget* form) {
        auto* list = dynamic_cast<TDBTeile*>(form);
        if (!list)
            return;
        list->set_texts();
        // Its rows are built in the language in use when it becomes active;
        // one that stands open is built anew now.
        if (list->isVisible())
            list->FormActivate(nullptr);
    };
    return s;
}

LanguageStep portal_step()
{
    LanguageStep s;
    s.window = QStringLiteral("TPU_TX_DE_FB");
    s.form = [] { return static_cast<QWidget*>(PU_TX_DE_FB.existing()); };
    s.entries = {caption("Button1", t(365)), caption("Button2", t(1008)),
                 caption("CategoryPanel1", joined(1042, " ", 680, " 3")),
                 caption("CategoryPanel2", joined(1042, " ", 680, " 1")),
                 caption("CategoryPanel3", joined(1042, " ", 680, " 2")), caption("CategoryPanel5", t(343))};
    s.after = [](QWidget* form) {
        QWidget* kind = konstruktionsauswahl;
        if (is_down(kind, "SP_UP_DE"))
            set_caption(form, "CategoryPanel4", joined(1042, " ", 59)());
        if (is_down(kind, "SP_UP_FB"))
            set_caption(form, "CategoryPanel4", joined(1042, " ", 103)());
    };
    return s;
}

// Text n of the store in one of the interface languages read so far, blanks
// and the accelerator mark left aside ("Ü&bernehmen", "Abbrechen\t").
bool is_store_text(QString shown, int n)
{
    shown = shown.remove(QLatin1Char('&')).trimmed();
    LookupContext c;
    c.store = &program_text_store();
    for (int ui = 0; ui < 32; ++ui) {
        if (!c.store->has_read(ui_language_list(ui)))
            continue;
        c.ui_language = ui;
        if (!shown.isEmpty() && QString(lookup_text(c, n, 0)).remove(QLatin1Char('&')).trimmed() == shown)
            return true;
    }
    return false;
}

// A placement dialog that stays open beside the drawing while the user
// works on: a language chosen meanwhile reaches its title and buttons, and
// one that opens again later shows no text of the language before.
struct PlacementDialog {
    std::vector<int> parts;     // the component names its titles hold, after "Auswahl" or "Änderung"
    Text selection;             // the title its palette button writes, for the dialog while hidden
    std::vector<int> headings;  // captions that start with a store text, before their own figures
};

void renew_placement_dialog(const PlacementDialog& d, TForm* form)
{
    const QString title = form->caption();
    if (!form->isVisible() && d.selection) {
        form->setCaption(d.selection());
    } else {
        for (int first : {368, 698}) {
            const int at = store_text_prefix(title, first);
            if (at < 0 || (at < title.size() && title[at] != QLatin1Char(' ')))
                continue;
            QString rest = title.mid(at);
            if (!rest.isEmpty())
                for (int part : d.parts)
                    rest = QLatin1Char(' ') + renewed_heading(rest.mid(1), part);
            form->setCaption(lookup_text(first) + rest);
            break;
        }
    }
    // Its buttons (accept, change, cancel, the orientation) where they show
    // a text of another language; one of the language in use stays as it is.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        auto* c = dynamic_cast<TControl*>(w);
        if (!c)
            continue;
        const QString shown = c->caption();
        for (int n : {365, 366, 513, 1008, 503}) {
            const QString text = lookup_text(n).trimmed();
            if (QString(shown).remove(QLatin1Char('&')) == text)
                break;
            if (is_store_text(shown, n)) {
                c->setCaption(shown.startsWith(QLatin1Char('&')) ? QLatin1Char('&') + text : text);
                break;
            }
        }
        for (int n : d.headings)
            renew_caption(c, {n});
    }
}

Text selection(int part, const char* after = "")
{
    return [=] { return lookup_text(368) + QLatin1Char(' ') + lookup_text(part) + QString::fromUtf8(after); };
}

template <class T>
LanguageStep placement_dialog_step(const char* window, FormRef<T>& ref, PlacementDialog d)
{
    LanguageStep s;
    s.window = QString::fromLatin1(window);
    s.form = [&ref] { return static_cast<QWidget*>(ref.existing()); };
    s.after = [d = std::move(d)](QWidget* form) {
        if (auto* f = dynamic_cast<TForm*>(form))
            renew_placement_dialog(d, f);
    };
    return s;
}

std::vector<LanguageStep> placement_dialog_steps()
{
    return {placement_dialog_step("TDatenmodul_AK", Datenmodul_AK, {{19}, selection(19), {386}}),
            placement_dialog_step("TDatenmodul_NC", Datenmodul_NC, {{185}, t(349), {}}),
            placement_dialog_step("TDatenmodul_WK", Datenmodul_WK, {{290}, selection(290), {}}),
            placement_dialog_step("TDatenmodul_SK", Datenmodul_SK, {{2055}, selection(2055), {}}),
            placement_dialog_step("TDatenmodul_SMD", Datenmodul_SMD, {{248}, selection(248), {}}),
            placement_dialog_step("TDatenmodul_ST", Datenmodul_ST, {{442, 250}, selection(442), {}}),
            placement_dialog_step("TDatenmodul_FDG", Datenmodul_FDG, {{367}, selection(367), {352}}),
            placement_dialog_step("TDatenmodul_TPTXX", Datenmodul_TPTXX, {{703}, selection(703, " Trastel"), {}}),
            placement_dialog_step("TDF_AK_TXX", DF_AK_TXX, {{}, nullptr, {}}),
            placement_dialog_step("TDatenmodulR", DatenmodulR, {{214}, selection(214), {}}),
            placement_dialog_step("Tqbelastung", qbelastung, {{245}, selection(245), {}}),
            placement_dialog_step("Twand", wand, {{59, 282}, t(280), {}})};
}

void translate_items(const std::vector<std::pair<const char*, Text>>& items)
{
    if (!ZelPlan)
        return;
    // A report item of a module menu shares its name with the main window's
    // own item of that name: both get the text. The main window's objects
    // are walked once for all the items.
    QHash<QString, QString> captions;
    for (const auto& [name, text] : items)
        captions.insert(QString::fromLatin1(name), text());
    for (QObject* o : ZelPlan->findChildren<QObject*>()) {
        const auto it = captions.constFind(o->objectName());
        if (it != captions.constEnd())
            set_text_of(o, TextTarget::MenuCaption, *it);
    }
}

Text m(int n)
{
    return [n] { return lookup_text(n, 1); };
}

// The fifteen items the four fixed-point menus share, by their texts.
void translate_fixed_point_menu(const std::array<const char*, 15>& names)
{
    const int texts[] = {55, 326, 327, 328, 329, 330, 236, 68, 333, 334, 637, 311, 334, 342, 342};
    std::vector<std::pair<const char*, Text>> items;
    for (int i = 0; i < 15; ++i)
        items.push_back({names[i], m(texts[i])});
    translate_items(items);
}

}

std::vector<LanguageStep> standard_language_steps()
{
    std::vector<LanguageStep> steps{main_window_step(), environment_step(), editor_step(), workbench_step(),
                                    portal_step(), pipe_dialog_step(), fire_case_step(), clamp_pipe_dialog_step(),
                                    info_box_step(), element_list_step()};
    for (LanguageStep& s : placement_dialog_steps())
        steps.push_back(std::move(s));
    return steps;
}

void translate_statics_menu()
{
    translate_items({{"N2", m(55)},
                     {"Neu2", m(326)},
                     {"ffnen2", m(327)},
                     {"Speichern2", m(328)},
                     {"Speichernunter2", m(329)},
                     {"Vorschau1", m(330)},
                     {"Vorschauneu1", m(330)},
                     {"SpeichernalsPDFneu1", m(236)},
                     {"Druckenneu1", m(68)},
                     {"ZuletztgeffneteProjekte1", m(331)},
                     {"Beenden3", m(333)},
                     {"Bearbeiten3", m(334)},
                     {"N5", m(335)},
                     {"Option2", m(637)},
                     {"Zurcksetzen2", m(337)},
                     {"Einstellungen2", m(338)},
                     {"Adresse1", m(339)},
                     {"Bearbeiter1", m(32)},
                     {"Arbeitspfad1", m(340)},
                     {"Projekt2", m(311)},
                     {"Bearbeiten2", m(334)},
                     {"Adressbuch1", m(341)},
                     {"Hilfe3", m(342)},
                     {"Info2", m(343)},
                     {"Hilfe6", m(344)},
                     {"Benutzerdef1", m(552)},
                     {"KonstruktionZSP1", [] { return lookup_text(1023, 1) + QStringLiteral(" >> ") + lookup_text(1086, 1); }},
                     {"KonstruktionZSP2", [] { return lookup_text(1023, 1) + QStringLiteral(" << ") + lookup_text(1086, 1); }}});
}

void translate_lbend_menu()
{
    translate_fixed_point_menu({"Datei6", "Neu4", "ffnen1", "Speichern3", "Speichernunter3", "Vorschauneu2",
                                "SpeichernalsPDFneu2", "Druckenneu2", "Beenden6", "Bearbeiten1", "Option1",
                                "Projekt1", "Bearbeiten4", "Hilfe11", "Hilfe12"});
}

void translate_ubend_menu()
{
    translate_fixed_point_menu({"MenuItem1", "Neu_U", "offnen_U", "speichern_U", "spunter_U", "Vorschauneu3",
                                "SpeichernalsPDFneu3", "Druckenneu3", "MenuItem11", "Bearbeiten7", "Option3",
                                "MenuItem12", "MenuItem13", "MenuItem14", "MenuItem15"});
}

void translate_axial_menu()
{
    translate_fixed_point_menu({"Datei7", "Neu5", "ffnen4", "Speichernaxial", "Speichernaxialunter",
                                "Vorschauneu4", "SpeichernalsPDFneu4", "Druckenneu4", "beenden7", "Bearbeiten8",
                                "Option4", "Projekt3", "Bearbeiten5", "Hilfe13", "HilfeF11"});
}

void translate_trestle_menu()
{
    translate_fixed_point_menu({"Datei8", "Neu6", "ffnen5", "SpeichernFP", "SpeichernunterFP", "Vorschauneu5",
                                "SpeichernalsPDFneu5", "Druckenneu5", "Beenden8", "Bearbeiten9", "Option5",
                                "projekt4", "Bearbeiten6", "Hilfe14", "HilfeF12"});
}

void translate_fixed_point_window(QWidget* w)
{
    const std::initializer_list<int> titles = {91, 92, 421, 90, 50};
    const std::initializer_list<int> series = {485, 487, 396, 544, 545, 547, 551};
    // The axial and trestle titles: text 421 and the module's name.
    for (int module : {21, 50}) {
        if (auto* f = dynamic_cast<TForm*>(w))
            renew_two_part_caption(f, 421, module);
        if (auto* c = find_named_as<TControl>(w, QStringLiteral("Panel34")))
            renew_two_part_caption(c, 421, module);
    }
    if (auto* f = dynamic_cast<TForm*>(w))
        renew_caption(f, titles);
    renew_named(w, "Panel34", titles);
    renew_named(w, "Panel36", series);
    renew_named(w, "Panel86", series);
    renew_named(w, "Panel39", {482});
    // The trestle's total demand before a calculation.
    renew_named(w, "Panel50", {107});
    renew_named(w, "Panel89", {482});
    // The pipe's wall thickness: the windows write text 283 before the
    // figure, their design caption is text 731. Both read alike in some
    // languages ("Wall thickness"): the written text is tried first, so
    // that the way back gives the word the window wrote.
    renew_named(w, "Panel30", {283, 731});
    renew_named(w, "Panel91", {283, 731});
    // The trestle's clamp panel may show its text shortened, the whole of
    // it as the hint.
    if (auto* clamp = find_named_as<TControl>(w, QStringLiteral("Panel11")); clamp && shows_store_text(caption_in_full(clamp), 394))
        show_caption_in_width(clamp, lookup_text(394), clamp->width() - 6);
    // The insulation's material and jacket, shown read-only as the pipe
    // dialog last gave them (the windows' defaults are German, the dialog's
    // first jacket words those of its design): a store word follows the
    // language.
    for (const char* edit : {"Edit5", "Edit6", "Edit7"})
        if (auto* e = find_named_as<TEdit>(w, QString::fromLatin1(edit)); e && e->readOnly())
            for (int n : {175, 101, 130, 166, 165, 167, 190, 539, 540, 541})
                if (shows_store_text(e->text(), n)) {
                    e->setText(lookup_text(n));
                    break;
                }
    // The steel grades of the material panel ("St (Ferrit)"), as the
    // material buttons write them.
    if (auto* material = find_named_as<TControl>(w, QStringLiteral("Panel20"))) {
        const QString shown = material->caption();
        const QString kept = shown.trimmed();
        for (int n : {350, 351})
            if (kept.startsWith(QLatin1String("St (")) && kept.endsWith(QLatin1Char(')'))
                && shows_store_text(kept.mid(4, kept.size() - 5), n)) {
                material->setCaption(QStringLiteral("St (") + lookup_text(n) + QLatin1Char(')')
                                     + shown.mid(shown.indexOf(kept) + kept.size()));
                break;
            }
    }
    // The friction list, its choice kept.
    const QString name = w->objectName();
    const char* friction = name == QLatin1String("LBogen")   ? "ComboBox1"
                           : name == QLatin1String("UBogen") ? "ComboBox2"
                           : name == QLatin1String("Axial")  ? "ComboBox7"
                                                             : nullptr;
    if (auto* list = friction ? find_named_as<TComboBox>(w, QString::fromLatin1(friction)) : nullptr;
        list && list->items().Count() == kFrictionItems)
        rebuild_items(list, friction_item_texts());
    // The vertical expansion leg: its switch and its weight's label.
    if (name == QLatin1String("LBogen") || name == QLatin1String("UBogen"))
        set_caption(w, "CheckBox2", lookup_text(1284));
    if (name == QLatin1String("LBogen"))
        set_caption(w, "Label93", lookup_text(1283));
}
