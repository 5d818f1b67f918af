#include "FoundationRoutines.h"
#include "FailureMessages.h"
#include "FailureTexts.h"
#include "DB.h"



#include "Dialogs.h"
#include "ReportTexts.h"
#include "StoredNames.h"
#include "TextStore.h"
#include "WholeFile.h"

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
#include "InputCommon.h"
#include "konstruktionsauswahlu.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"

#include <QFontMetrics>
#include <QHash>
#include <cerrno>
#include <cstring>

int text_width_in(const TFont& font, const QString& text)
{
    return font.text_width(text);
}

void install_language_sources()
{
    LanguageSources s;
    s.ui_language = [] { return ZelPlan && ZelPlan->BS_OF ? ZelPlan->BS_OF->tag() : -1; };
    // The print dialog starts with print country 0: asking it does not make it.
    s.print_country = [] {
        const TDrucken* print = Drucken.existing();
        return print && print->Land1 ? print->Land1->tag() : 0;
    };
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
    set_report_texts([](ReportText t) { return lookup_text(report_text_number(t)); });
    // A selection window waiting for its activation to place it beside the
    // editor is mapped there already.
    set_unplaced_window_place([](const TForm* form) {
        return Graph01 ? input::beside_editor(form) : form->pos();
    });
    // Every failed save (constructions, projects, settings, lists, pictures)
    // says so in the interface language.
    set_not_saved_message(
        [](const QString& path, const QString& reason) { return lookup_text(1360).arg(path, reason); });
    set_not_read_message(
        [](const QString& path, const QString& reason) { return lookup_text(not_read_text_number).arg(path, reason); });
    set_failure_reason_texts([](FailureReason reason) { return lookup_text(failure_reason_text_number(reason)); });
    // A failed write of the working data names its cause, not the statement.
    set_exception_wording([](const std::exception& e) {
        const QString cause = storage_failure_cause(e);
        if (cause.isEmpty())
            return QString();
        const auto* io = dynamic_cast<const EInOutError*>(&e);
        // A file's message names its cause already.
        if (io && io->message().contains(cause))
            return io->message();
        return (io ? io->message() : lookup_text(1803)) + QLatin1Char('\n') + cause;
    });
}

int report_text_number(ReportText t)
{
    switch (t) {
    case ReportText::PrintJobRunning: return 1496;
    case ReportText::NoPrinter: return 1497;
    case ReportText::PrinterMissing: return 1498;
    case ReportText::PrintNotStarted: return 1499;
    case ReportText::FileNotWritable: return 1500;
    case ReportText::PrintFailed: return 1501;
    case ReportText::NoSuchPage: return 1502;
    case ReportText::UnknownVariable: return 1503;
    case ReportText::NoTemplate: return 1504;
    case ReportText::NoVisiblePage: return 1505;
    case ReportText::NotPrepared: return 1506;
    case ReportText::ValueMissing: return 2107;
    case ReportText::NoPdfFileName: return 1507;
    case ReportText::PictureNotRead: return 1508;
    case ReportText::DataSetMissing: return 1509;
    case ReportText::OutputNotStarted: return 1510;
    case ReportText::PageNotStarted: return 1511;
    case ReportText::NoPage: return 1512;
    case ReportText::PdfPropertiesNotSet: return 1513;
    case ReportText::PdfNotWritten: return 1514;
    case ReportText::CopiesBelowOne: return 1515;
    case ReportText::TemplateNotFound: return 1516;
    case ReportText::TemplateNotRead: return 1517;
    case ReportText::TemplateDamaged: return 1518;
    case ReportText::NoReportElement: return 1519;
    case ReportText::ReportExpected: return 1520;
    case ReportText::NoPages: return 1521;
    case ReportText::UnknownElement: return 1522;
    case ReportText::TextNotAllowed: return 1523;
    case ReportText::UnknownAttribute: return 1524;
    case ReportText::InvalidValue: return 1525;
    case ReportText::MarginsFillPage: return 1526;
    case ReportText::HeaderFooterFillPage: return 1527;
    case ReportText::DataBandWithoutSet: return 1528;
    case ReportText::FontSizeNotPositive: return 1529;
    case ReportText::NoChildElements: return 1530;
    case ReportText::PageOf: return 1531;
    case ReportText::WholePage: return 1532;
    case ReportText::PageWidth: return 1533;
    case ReportText::FindText: return 1534;
    case ReportText::Find: return 1535;
    case ReportText::NotFound: return 1536;
    case ReportText::Preview: return 330;
    case ReportText::Print: return 68;
    case ReportText::Close: return 481;
    case ReportText::SavePdf: return 236;
    case ReportText::PdfFile: return 1422;
    case ReportText::Line: return 1363;
    case ReportText::Count: break;
    }
    return 0;
}

QString permitted_yield_symbol()
{
    const QString symbol = lookup_text(1423);
    return symbol.isEmpty() ? QStringLiteral("fy,zul") : symbol;
}

QString pdf_file_type()
{
    const QString type = lookup_text(1422);
    return type.isEmpty() ? QStringLiteral("PDF-Datei") : type;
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

void show_caption_in_width(TControl* control, const QString& text, int width, const QString& suffix)
{
    const QFontMetrics metrics(control->font());
    if (metrics.horizontalAdvance(text) <= width) {
        control->setCaption(text + suffix);
        control->setHint(QString());
        return;
    }
    const QString ellipsis(QChar(0x2026));
    QString part = text;
    while (!part.isEmpty() && metrics.horizontalAdvance(part + ellipsis) > width)
        part.chop(1);
    control->setCaption(part.trimmed() + ellipsis + suffix);
    control->setHint(text);
    control->setShowHint(true);
}

QString caption_in_full(const TControl* control)
{
    const QString shown = control->caption();
    if (shown.contains(QChar(0x2026)) && !control->hint().isEmpty())
        return control->hint();
    return shown;
}

void lay_out_button_row(const std::vector<TSpeedButton*>& buttons, int left, int room)
{
    if (buttons.empty())
        return;
    const int n = int(buttons.size());
    std::vector<int> need;
    int total = 0;
    for (TSpeedButton* b : buttons) {
        need.push_back(QFontMetrics(b->font()).horizontalAdvance(b->caption()) + 8);
        total += need.back();
    }
    const int spare = (room - total) / n;
    for (int i = 0; i < n; ++i) {
        TSpeedButton* b = buttons[size_t(i)];
        const int width = spare >= 0 ? need[size_t(i)] + spare : room / n;
        if (spare < 0)
            show_caption_in_width(b, b->caption(), width - 8);
        b->setBounds(left, b->top(), width, b->height());
        left += width;
    }
}

void show_status_text_whole(TStatusBar* bar, int index, const QString& text)
{
    TStatusPanel* panel = bar->Panels(index);
    if (!panel)
        return;
    // The panel keeps a pixel of its frame and three of margin on each side.
    const int needed = QFontMetrics(bar->font()).horizontalAdvance(text) + 10;
    if (panel->width() < needed)
        panel->setWidth(needed);
    panel->setText(text);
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

QString stored_text_shown(const QString& stored, int n)
{
    const TextStore& store = program_text_store();
    const QString kept = stored.trimmed();
    if (kept.isEmpty())
        return stored;
    for (int list = 0; list < TextStore::list_count; ++list)
        if (store.has_read(list) && store.text(list, n).trimmed() == kept)
            return lookup_text(n);
    return stored;
}

QString stored_part_name_shown(const QString& stored)
{
    if (stored.isEmpty())
        return stored;
    // The part names a placement writes into the name columns: pipe,
    // support element, universal joint, rail, brackets, holder, struts,
    // threaded rods, mounting angle, bearings, duct, pipe run, beams,
    // anchor, profile holder, force, distributed load, pipe clamp.
    static const int parts[] = {214, 248, 267, 185, 19,  290, 288, 249, 250, 109, 110, 63,  162,
                                88,  455, 749, 1030, 702, 235, 11,  1092, 147, 245, 222};
    // Each name known in a language read so far, with its text in the
    // language in use: made again once another list was read (a name
    // stored in that language can have come only from a session that read
    // it) or the language changed.
    static QHash<QString, QString> shown;
    static int indexed = -1;
    static int indexedLanguage = -2;
    const TextStore& store = program_text_store();
    int read = 0;
    for (int list = 0; list < TextStore::list_count; ++list)
        if (store.has_read(list))
            read |= 1 << list;
    const LanguageSources& sources = language_sources();
    const int language = sources.ui_language ? sources.ui_language() : -1;
    if (read != indexed || language != indexedLanguage) {
        shown.clear();
        for (int n : parts) {
            const QString now = lookup_text(n);
            for (int list = 0; list < TextStore::list_count; ++list)
                if (read & (1 << list))
                    if (const QString text = store.text(list, n).trimmed(); !text.isEmpty() && !shown.contains(text))
                        shown.insert(text, now);
        }
        // The clamp's joints carry the clamp's name after their own.
        shown.insert(QStringLiteral("UG-Rohrschelle"), stored_name_shown(QStringLiteral("UG-Rohrschelle"), [](int n) { return lookup_text(n); }));
        indexed = read;
        indexedLanguage = language;
    }
    const bool padded = stored.front().isSpace() || stored.back().isSpace();
    const auto it = shown.constFind(padded ? stored.trimmed() : stored);
    return it == shown.constEnd() ? stored : it.value();
}

// ------------------------------------------------- failures in the user's words

namespace {

// The reason of a failed write is worded by the one mapping of system
// errors, so its words name the reason.
bool failure_is(const EInOutError& e, FailureReason reason)
{
    return !e.reason().isEmpty() && e.reason() == failure_reason_text(reason);
}

}  // namespace

QString os_failure_message(const OsResult& result)
{
    switch (result.cause) {
    case OsFailure::NoApplication:
        return lookup_text(1800).arg(result.subject);
    case OsFailure::DiskFull:
        return result.error + QLatin1Char('\n') + lookup_text(1802);
    case OsFailure::ReadOnly:
        return result.error + QLatin1Char('\n') + lookup_text(1804);
    case OsFailure::NotStarted:
        return lookup_text(1886).arg(result.subject, system_failure_text(result.errorNumber));
    default:
        return result.error;
    }
}

QString storage_failure_cause(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const EDatabaseError*>(&e)) {
        if (db->cause() == DatabaseFailure::DiskFull)
            return lookup_text(1802);
        if (db->cause() == DatabaseFailure::ReadOnly)
            return lookup_text(1804);
    }
    if (const auto* io = dynamic_cast<const EInOutError*>(&e)) {
        if (failure_is(*io, FailureReason::DiskFull) || failure_is(*io, FailureReason::FileTooLarge))
            return lookup_text(1802);
        if (failure_is(*io, FailureReason::ReadOnly))
            return lookup_text(1804);
    }
    return {};
}

QString pdf_not_made_message(const std::exception& e)
{
    // A file's message is the program's own words; any other fault's words
    // are the toolkit's (a statement, a conversion): those name nothing a
    // user can act on, and the cause, where known, and the PDF not made say
    // what happened.
    QStringList lines;
    if (dynamic_cast<const EDatabaseError*>(&e))
        lines << lookup_text(1803);
    if (const QString cause = storage_failure_cause(e); !cause.isEmpty())
        lines << cause;
    else if (const auto* io = dynamic_cast<const EInOutError*>(&e))
        lines << io->message();
    else if (dynamic_cast<const EConvertError*>(&e))
        lines << lookup_text(2107);
    lines << lookup_text(1801);
    return lines.join(QLatin1Char('\n'));
}
