// New, opening and the construction store of the main window. Opening
// reads and checks the whole file first; only a good file empties the
// construction on screen and is applied, its rows in one transaction.
#include "Zelpl01.h"

#include "WholeFile.h"

#include "ADODB.h"
#include "Anschrift.h"
#include "Berechnung_deu.h"
#include "Brandu.h"
#include "Bslfu.h"
#include "Buttons.h"
#include "Canvas.h"
#include "CategoryPanels.h"
#include "ChangeMark.h"
#include "ComCtrls.h"
#include "Duebelu.h"
#include "Dialogs.h"
#include "DBTeile.h"
#include "DF_Kraft.h"
#include "DatenmodulR.h"
#include "Druckop.h"
#include "Eing_01.h"
#include "ExceptionWording.h"
#include "ExtCtrls.h"
#include "FWD_XXX.h"
#include "FileRules.h"
#include "FileState.h"
#include "FrameParts.h"
#include "FramePortal.h"
#include "FrameProfileRows.h"
#include "Files.h"
#include "PaintControls.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Image_BT.h"
#include "Kbelastungu.h"
#include "Knicku.h"
#include "Menus.h"
#include "PortalFromRows.h"
#include "Pu_tx_de_fbu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "StaticsAccess.h"
#include "SysUtils.h"
#include "Vorauswahlu.h"
#include "Werbungu.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "kanalu.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "progress.h"
#include "projektstatik.h"
#include "speicher.h"
#include "zelmoradresse.h"
#include "SenderAddresses.h"
#include "zelmorbild.h"

#include <QFile>

#include <cmath>
#include <utility>

using namespace construction_file;
using namespace construction_files;

namespace {

bool is_sample(int source)
{
    return (source >= 1 && source <= 9) || (source >= 11 && source <= 13) || (source >= 21 && source <= 24);
}

QString refusal_text(const ReadResult& r, const QString& path)
{
    const QString file = lookup_text(55) + QLatin1Char(' ') + path;
    switch (r.refusal) {
    case Refusal::NotConstructionFile:
        return Trim(lookup_text(55) + QStringLiteral(" ! ") + lookup_text(1060)) + QLatin1Char('\n') + path;
    case Refusal::PdfFile:
        return Trim(lookup_text(55) + QStringLiteral(" ! ") + lookup_text(1060)) + QStringLiteral(".\n")
               + Trim(lookup_text(1061)) + QStringLiteral(".\n") + lookup_text(1062) + QLatin1Char('\n') + path;
    case Refusal::Unreadable:
        return lookup_text(1361).arg(path) + (r.text.isEmpty() ? QString() : QLatin1Char('\n') + r.text)
               + QLatin1Char('\n') + lookup_text(1062);
    case Refusal::TooLarge:
        return lookup_text(1362).arg(path).arg(kMaxFileBytes / (1024 * 1024)) + QLatin1Char('\n') + lookup_text(1062);
    default:
        break;
    }
    QString reason;
    switch (r.refusal) {
    case Refusal::BadHeader: reason = lookup_text(1364); break;
    case Refusal::BadCount: reason = lookup_text(1365); break;
    case Refusal::Truncated: reason = lookup_text(1366); break;
    case Refusal::Incomplete: reason = lookup_text(1665); break;
    case Refusal::BadOrientation: reason = lookup_text(1367); break;
    case Refusal::BadNumber:
    case Refusal::OutOfRange: {
        // A damaged line may be long or hold control characters.
        QString shown = r.text.left(40);
        for (QChar& c : shown)
            if (c.unicode() < 0x20)
                c = QLatin1Char(' ');
        if (r.text.size() > 40)
            shown += QStringLiteral("…");
        const QString field = r.field.isEmpty() ? QString::number(r.line) : r.field;
        if (r.refusal == Refusal::BadNumber)
            reason = lookup_text(1368).arg(field, shown);
        else
            reason = lookup_text(1660).arg(field, shown, FormatFloat(QStringLiteral("#,##0.###"), r.low),
                                           FormatFloat(QStringLiteral("#,##0.###"), r.high));
        break;
    }
    default: break;
    }
    return file + QLatin1Char('\n') + lookup_text(1363).arg(r.line) + QStringLiteral(": ") + reason + QLatin1Char('\n')
           + lookup_text(1062);
}

void warn(const QString& text)
{
    Application->MessageBox(text, lookup_text(284), MB_OK | MB_ICONWARNING);
}

void set_memo(TMemo* memo, const QStringList& lines)
{
    memo->lines().Clear();
    for (const QString& l : lines)
        memo->lines().Add(l);
}

void progress_at(int position)
{
    if (progress)
        progress->ProgressBar1->setPosition(position);
}

// ---- restoring the design state

void press_edition(TSpeedButton* edition)
{
    // The edition switch starts a new construction: pressed only when the
    // edition really changes, the construction being empty already.
    if (edition->down())
        return;
    edition->setDown(true);
    ZelPlan->SB_4SClick(ZelPlan);
    // A file brings the standard edition back as the program starts in it:
    // the bearing-check option shows only for a switch on the edition page.
    if (edition == ZelPlan->SB_4S)
        ZelPlan->SpeedButton58->setVisible(false);
}

void choose_tool(TToolButton* chosen, void (Tmatrix4C::*click)(TObject*))
{
    for (TToolButton* b : {matrix4C->LW_Pontix, matrix4C->LRW_Pontix, matrix4C->DE_AN_Pontix, matrix4C->P_U_Pontix,
                           matrix4C->LW_PontixC, matrix4C->LRW_PontixC, matrix4C->Decke_PontixC, matrix4C->Lager_PontixC})
        if (b != chosen)
            b->setDown(false);
    chosen->setDown(true);
    (matrix4C->*click)(matrix4C);
}

void restore_kind(const QString& tag)
{
    ZelPlan->ToolButton3->setEnabled(true);
    ZelPlan->SpeedButton55->setEnabled(true);
    ZelPlan->ToolButton3->setCaption(ZelPlan->F1352->caption());
    ZelPlan->ToolButton3->setTag(135);
    if (!matrix4C || !konstruktionsauswahl || !Statik1)
        return;
    const bool portalCeiling = tag == QLatin1String(";07;");
    if (tag == QLatin1String(";03;")) {
        press_edition(ZelPlan->SB_4S);
        choose_tool(matrix4C->LW_Pontix, &Tmatrix4C::LW_PontixClick);
    } else if (tag == QLatin1String(";S4;")) {
        press_edition(ZelPlan->SB_4S);
        choose_tool(matrix4C->DE_AN_Pontix, &Tmatrix4C::DE_AN_PontixClick);
        konstruktionsauswahl->SP_DE_AN->setDown(true);
        Statik1->CategoryPanel17->setVisible(true);
    } else if (portalCeiling || tag == QLatin1String(";08;")) {
        press_edition(ZelPlan->SB_4S);
        choose_tool(matrix4C->P_U_Pontix, &Tmatrix4C::P_U_PontixClick);
        (portalCeiling ? konstruktionsauswahl->SP_UP_FB : konstruktionsauswahl->SP_UP_DE)->setDown(false);
        (portalCeiling ? konstruktionsauswahl->SP_UP_DE : konstruktionsauswahl->SP_UP_FB)->setDown(true);
        Statik1->PageControl1->setActivePageIndex(13);
        const QString level = portalCeiling ? QStringLiteral("5000") : QStringLiteral("0");
        if (datenformular) {
            datenformular->lagex0->setText(QStringLiteral("0"));
            datenformular->lage0->setText(level);
        }
        Statik1->Edit3->setText(level);
        Statik1->SpeedButton23Click(Statik1);
        Statik1->CategoryPanel18->setCollapsed(false);
        Statik1->CategoryPanelGroup9->setEnabled(false);
        ZelPlan->SpeedButton64->setVisible(true);
        ZelPlan->ToolButton5->setVisible(true);
    } else if (tag == QLatin1String(";09;")) {
        // A file of the standard edition like the other four.
        press_edition(ZelPlan->SB_4S);
        if (vorauswahl) {
            vorauswahl->SpeedButton8->setDown(true);
            vorauswahl->SpeedButton8Click(vorauswahl);
        }
    } else if (tag == QLatin1String(";C3;")) {
        press_edition(ZelPlan->SB_4C);
        choose_tool(matrix4C->LW_PontixC, &Tmatrix4C::LW_PontixCClick);
    } else if (tag == QLatin1String(";C4;")) {
        press_edition(ZelPlan->SB_4C);
        choose_tool(matrix4C->LRW_PontixC, &Tmatrix4C::LRW_PontixCClick);
    } else if (tag == QLatin1String(";C5;")) {
        press_edition(ZelPlan->SB_4C);
        choose_tool(matrix4C->Decke_PontixC, &Tmatrix4C::Decke_PontixCClick);
    } else if (tag == QLatin1String(";C6;")) {
        press_edition(ZelPlan->SB_4C);
        choose_tool(matrix4C->Lager_PontixC, &Tmatrix4C::Lager_PontixCClick);
    }
    static const QStringList standard{";03;", ";S4;", ";07;", ";08;", ";09;"};
    if (standard.contains(tag))
        Statik1->Memo1->Clear();
}

// The header line: pages, name and number, fire case and load factor.
FireSetting restore_header(const ConstructionFile& f)
{
    if (BSLF) {
        const std::array<bool, 11> pages = page_marks(f.pageDigits);
        for (int i = 0; i < 11 && i < BSLF->CheckListBox1->items().Count(); ++i)
            BSLF->CheckListBox1->setChecked(i, pages[std::size_t(i)]);
    }
    if (projektstatik) {
        if (f.projectName)
            projektstatik->Edit1a->setText(*f.projectName);
        if (f.projectNumber)
            projektstatik->Edit1->setText(*f.projectNumber);
    }
    const FireSetting fire = decode_fire_code(f.fireCode);
    if (!f.loadFactor.isEmpty() || f.projectName) {
        const int tag = load_factor_tag(f.loadFactor);
        TMenuItem* item = tag == 140 ? ZelPlan->F1401 : tag == 150 ? ZelPlan->F1501 : ZelPlan->F1352;
        ZelPlan->ToolButton3->setCaption(item->caption());
        ZelPlan->ToolButton3->setTag(tag);
    }
    const QString material = ZelPlan->ToolButton1->caption();
    const QString materialBase = material.left(std::max<qsizetype>(0, material.size() - 3));
    const FireApplication a = fire_application(fire);
    if (a.fireCase) {
        Statik1->Image_brand->setVisible(true);
        Statik1->Panelbrad->setVisible(true);
        Statik1->RG_brand->setVisible(true);
        Statik1->RG_brand->setEnabled(true);
        if (!a.buttonCaption.isEmpty() && a.freeTemperature.isEmpty())
            Graph01->SpeedButtonbrand->setCaption(a.buttonCaption);
        if (a.finalIndex >= 0 && a.freeTemperature.isEmpty()) {
            Statik1->RG_brand->setItemIndex(a.firstIndex);
            Statik1->RG_brand->setItemIndex(a.finalIndex);
        }
        Statik1->RG_brand->setEnabled(a.choiceEnabled);
        ZelPlan->PanelTest->setCaption(QString::number(fire.value));
        if (!a.freeTemperature.isEmpty()) {
            if (FWD_80_600)
                FWD_80_600->Edit1->setText(a.freeTemperature);
            Statik1->RG_brand->setItemIndex(2);
            Graph01->SpeedButtonbrand->setCaption(a.buttonCaption);
        }
        Graph01->SpeedButtonbrand->setVisible(true);
        ZelPlan->Panel20->setCaption(QString());
        Graph01->Panel14->setCaption(QString());
        if (brand)
            brand->setTag(1);
        ZelPlan->ToolButton1->setCaption(materialBase + FormatFloat(QStringLiteral("0.0"), 1));
        ZelPlan->ToolButton3->setCaption(lookup_text(701) + QStringLiteral(" = ") + FormatFloat(QStringLiteral("0.00"), 1));
        ZelPlan->ToolButton3->setTag(100);
        ZelPlan->ToolButton3->setEnabled(false);
        ZelPlan->SpeedButton55->setEnabled(false);
        ZelPlan->Edit1->setText(QStringLiteral("0"));
    } else {
        ZelPlan->feuer->setTag(0);
        Statik1->Image_brand->setVisible(false);
        ZelPlan->Edit1->setText(QStringLiteral("0"));
        ZelPlan->Edit1->setText(QStringLiteral("235"));
        ZelPlan->ToolButton1->setCaption(materialBase + FormatFloat(QStringLiteral("0.0"), 1.1));
        ZelPlan->ToolButton3->setEnabled(true);
        ZelPlan->SpeedButton55->setEnabled(true);
        if (ZelPlan->ToolButton3->tag() == 100) {
            ZelPlan->ToolButton3->setCaption(ZelPlan->F1352->caption());
            ZelPlan->ToolButton3->setTag(135);
        }
        Graph01->SpeedButtonbrand->setVisible(false);
        if (brand)
            brand->setTag(0);
    }
    return fire;
}

void restore_project(const ConstructionFile& f)
{
    if (!projektstatik)
        return;
    projektstatik->Edit2->setText(f.assembly);
    set_memo(projektstatik->Memo10, f.blocks[0]);
    set_memo(projektstatik->Memo12, f.blocks[1]);
    set_memo(projektstatik->Memo13, f.blocks[2]);
    if (Anschrift) {
        Anschrift->RadioGroup1->setItemIndex(-1);
        Anschrift->RadioGroup1->setItemIndex(f.senderIndex);
        Anschrift->Button1Click(Anschrift);
    }
    if (druckoption) {
        projektstatik->Memo1a->setText(druckoption->Memo2->text());
        const struct {
            TMemo* memo;
            const QStringList* lines;
            TCheckBox* print;
        } notes[] = {{projektstatik->Memo7, &f.remarks, druckoption->CheckBox6},
                     {projektstatik->Memo6, &f.note, nullptr},
                     {projektstatik->Memo5, &f.calcRemarks, druckoption->CheckBox7}};
        for (const auto& n : notes) {
            set_memo(n.memo, *n.lines);
            if (n.print && !n.lines->isEmpty())
                n.print->setChecked(true);
            n.memo->setText(Trim(n.memo->text()));
        }
    }
}

// Deletes every row of the element table without writing undo copies, for
// callers whose undo starts afresh right after.
void delete_rows_without_undo(TADOQuery* ohne)
{
    if (ohne->RecordCount() == 0)
        return;
    const auto undoCopy = std::exchange(ohne->BeforeDelete, nullptr);
    try {
        ohne->First();
        ohne->delete_all_rows();
    } catch (...) {
        ohne->BeforeDelete = undoCopy;
        throw;
    }
    ohne->BeforeDelete = undoCopy;
}

// The frame profiles of today's catalogue. A catalogue that cannot be read
// opens the construction with the values its file holds.
std::vector<frame_profile_rows::CatalogueProfile> frame_profile_catalogue()
{
    std::vector<frame_profile_rows::CatalogueProfile> rows;
    try {
        TADOQuery q(DataModule1->ADOConnection_SM);
        q.setSQL(QStringLiteral("select * from trastel_TPTXX"));
        q.Open();
        auto n = [&q](const char* f) { return q.FieldByName(QLatin1String(f)).AsFloat(); };
        for (q.First(); !q.Eof(); q.Next())
            rows.push_back({q.FieldByName(QStringLiteral("Profil")).AsString().trimmed(), n("H"), n("B"), n("Iy"),
                            n("Iz"), n("Wy"), n("Wz"), n("G"), n("E")});
        q.Close();
    } catch (const std::exception&) {
        rows.clear();
    }
    return rows;
}

// A frame profile row's section values from today's catalogue, read once
// for the first such row, written over the file's; other rows keep theirs.
class FrameProfileRefresh {
public:
    template <class Number>
    void apply(const ElementRecord& r, Number number, TRowWriter& w, const std::vector<TField*>& fields)
    {
        const QString& lk = r[LK];
        if (!lk.startsWith(QLatin1String("TP_")) && lk != QLatin1String("STF"))
            return;
        if (!catalogue_)
            catalogue_ = frame_profile_catalogue();
        const auto v = frame_profile_rows::catalogue_values({lk, r[Bauteil], number(W02), number(XL2)}, *catalogue_);
        if (!v)
            return;
        w.setAsFloat(fields[W10], v->W10);
        w.setAsFloat(fields[W10 + 1], v->W11);
        w.setAsFloat(fields[W10 + 2], v->W12);
        if (v->W21)
            w.setAsFloat(fields[W10 + 11], *v->W21);
    }

private:
    std::optional<std::vector<frame_profile_rows::CatalogueProfile>> catalogue_;
};

// One row of ohne per record; the rail rows look their article up and the
// frame profile rows take their catalogue's values. The rows go in several
// at a time; the rail lookup and the ceiling preset work on the table, so
// the rows held are written before either runs.
void append_rows(const ReadResult& read)
{
    const ConstructionFile& f = read.file;
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    const QStringList& names = field_names();
    const bool withNumbers = record_length(f.tag) == 52;
    const bool numbersRead = read.numbers.size() == f.elements.size();
    std::vector<TField*> fields;
    for (const QString& name : names)
        fields.push_back(&ohne->FieldByName(name));
    TRowWriter w(*ohne, TRowWriter::AppendRowsInBulk);
    FrameProfileRefresh frameProfiles;
    for (std::size_t e = 0; e < f.elements.size(); ++e) {
        const ElementRecord& r = f.elements[e];
        auto number = [&](int k) { return numbersRead ? read.numbers[e][std::size_t(k)] : file_number(r[k]); };
        w.begin();
        for (int k = 0; k < FieldCount; ++k) {
            if ((k == LN || k == ZN) && !withNumbers)
                continue;
            TField* field = fields[std::size_t(k)];
            if (k == Richtung) {
                // Held as a number: an empty line stays empty.
                if (r[k].isEmpty())
                    w.setAsString(field, QString());
                else
                    w.setAsFloat(field, number(k));
            } else if (is_text_field(k)) {
                w.setAsString(field, r[k]);
            } else {
                // Every other number reads an empty line as 0, never as an
                // empty field: code that reads a field as text then finds a
                // number. A construction built here and saved therefore gets
                // its empty lines written as 0 once it has been opened; the
                // values are the same, and later saves keep the bytes.
                w.setAsFloat(field, number(k));
            }
        }
        frameProfiles.apply(r, number, w, fields);
        const QString& lk = r[LK];
        const QString& w01 = r[W01];
        if ((lk == QLatin1String("NC") || lk == QLatin1String("NC7")) && w01 == QLatin1String("2"))
            ZelPlan->Panel18->setCaption(QStringLiteral(" V4A"));
        else if (lk == QLatin1String("NC7") && w01 == QLatin1String("1"))
            ZelPlan->Panel18->setCaption(QStringLiteral(" ZnMg"));
        if (lk == QLatin1String("NC7"))
            Graph01->Panel17->setCaption(r[W10 + 17]);
        w.post();
        const bool ceiling = lk == QLatin1String("WD") && std::trunc(number(W06)) == 3 && vorauswahl;
        if (ceiling || lk == QLatin1String("NC7"))
            w.finish();
        if (ceiling)
            vorauswahl->SpeedButton37Click(vorauswahl);
        if (lk == QLatin1String("NC7"))
            select_rail_article(r[W10 + 17], r[Richtung].toInt());
    }
    w.finish();
}

// The last-opened file: the path read last. A file opened again is named
// there already: a file that holds these very bytes is left as it is, since
// every write waits for the disk. Nothing reads the file back, so a failed
// write is let pass.
void record_last_opened(const QString& path)
{
    TStringList last;
    last.Add(path);
    const QByteArray bytes = last.file_bytes();
    const QString file = last_opened_path();
    {
        QFile held(file);
        if (held.open(QIODevice::ReadOnly) && held.size() == bytes.size() && held.readAll() == bytes)
            return;
    }
    try {
        last.SaveToFile(file);
    } catch (const EInOutError&) {
    }
}

void complete_pipe_clamp()
{
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    for (ohne->First(); !ohne->Eof(); ohne->Next()) {
        const QString lk = ohne->FieldByName(QStringLiteral("LK")).AsString();
        if (lk == QLatin1String("KF"))
            Statik1->Edit30->setText(ohne->FieldByName(QStringLiteral("Kraft1")).AsString());
        else if (lk == QLatin1String("MOK"))
            Statik1->Edit29->setText(ohne->FieldByName(QStringLiteral("Kraft2")).AsString());
    }
}

void complete_portal(bool ceiling)
{
    // The portal preset of the file's own kind, its window out of sight: the
    // ceiling preset would turn a standing portal into a hanging one.
    if (vorauswahl) {
        TSpeedButton* preset = ceiling ? vorauswahl->SpeedButton7 : vorauswahl->SpeedButton6;
        preset->setTag(1);
        if (ceiling)
            vorauswahl->SpeedButton7Click(vorauswahl);
        else
            vorauswahl->SpeedButton6Click(vorauswahl);
        preset->setTag(0);
    }
    if (PU_TX_DE_FB)
        PU_TX_DE_FB->Close();
    // The rest of the portal's state is made from its rows, as after every
    // change, undo and restore.
    portal_state_from_rows();
}

// The yield strength of the last rail read, 235 without one.
void restore_yield_strength()
{
    if (!DataModule1)
        return;
    TADOQuery* nc = DataModule1->ADOQuery_SK_NC;
    nc->Close();
    nc->SQL.Clear();
    nc->SQL.Add(QStringLiteral("select * from NC_21"));
    nc->SQL.Add(QStringLiteral("WHERE Artikelnr = :nr"));
    const QString article = Graph01->Panel17->caption();
    nc->Parameters.ParamByName(QStringLiteral("nr")).setValue(article.size() == 6 ? article : QStringLiteral("000000"));
    progress_at(30);
    nc->Open();
    progress_at(50);
    QString fy = QStringLiteral("235");
    if (nc->RecordCount() > 0) {
        fy = nc->FieldByName(QStringLiteral("Fy")).AsString();
        const qsizetype star = fy.indexOf(QLatin1Char('*'));
        if (star >= 0)
            fy = fy.left(star);
    }
    ZelPlan->Edit1->setText(fy);
    nc->Close();
    progress_at(90);
}

}  // namespace

void TZelPlan::create_file_controls()
{
    Panelvorschau = make_control<TPanel>(Qxr2, "Panelvorschau", 0, 0, 120, 20, QStringLiteral("vorschau speichern"));
    PanelTest = make_control<TPanel>(Qxr2, "PanelTest", 0, 22, 120, 20);
    Tag_x = make_control<TPanel>(Qxr2, "Tag_x", 0, 44, 120, 20);
    for (TPanel* p : {Panelvorschau, PanelTest, Tag_x})
        p->setVisible(false);
}

// The reader: every way of opening a construction file ends here; the
// source is chosen by the Tag of this button.
void TZelPlan::SpeedButton14Click(TObject*)
{
    open_construction();
}

bool TZelPlan::open_construction()
{
    const int source = SpeedButton14->tag();
    SpeedButton14->setTag(1);
    QString path;
    if (source == 0 && Graph01)
        path = Graph01->OpenDialog1->FileName;
    else if (is_sample(source))
        path = sample_path(source, SB_4C->down());
    else if (source >= 101 && source <= 103 && WERBUNG && source - 101 < WERBUNG->Memo2->lines().Count())
        path = file_rules::recent_path(WERBUNG->Memo2->lines().Strings(source - 101));
    else if (source == 104)
        path = pfad_dat->text();

    // What killed saves of the user's file left beside it goes now, not at
    // its next save (a shipped sample has none, and its folder is not ours).
    if (!is_sample(source))
        remove_stale_temporaries(path);
    // The whole file is read and checked before anything on screen changes.
    const ReadResult read = read_file(path);
    if (!read.ok()) {
        warn(refusal_text(read, path));
        return false;
    }
    // The module stays: the question is the opening's own.
    if (!ask_to_save_construction(327))
        return false;
    const ConstructionFile& f = read.file;

    Panel28->setTag(1);
    if (vorauswahl)
        vorauswahl->SpeedButton37Click(vorauswahl);
    Edit1->setTag(0);
    if (progress) {
        progress->Show();
        progress_at(10);
    }
    const bool emptied = new_construction();
    feuer->setTag(0);
    Panel28->setTag(0);
    SpeedButton28->setDown(false);
    if (!emptied) {
        if (progress)
            progress->Hide();
        return false;
    }
    const bool portal = f.tag == QLatin1String(";07;") || f.tag == QLatin1String(";08;");
    FireSetting fire;
    if (Timer2->tag() > 0 && DataModule1) {
        progress_at(30);
        restore_kind(f.tag);
        fire = restore_header(f);
        restore_project(f);
        if (speicher) {
            speicher->MemoGRF->Clear();
            if (f.picture)
                speicher->MemoGRF->lines().Add(QStringLiteral("QXR_GRF__A;") + f.picture->width + QLatin1Char(';')
                                               + f.picture->height + QLatin1Char(';') + f.picture->path
                                               + QLatin1Char(';'));
        }
        TADOConnection* db = DataModule1->ADOConnection_BE;
        TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
        try {
            db->BeginTrans();
            ohne->DisableControls();
            // The kind restored from the tag may have written rows of its
            // own (the pipe clamp's preset builds its default clamp): the
            // construction opened is the file's rows alone, else each would
            // stand twice. Undo starts from the opened construction.
            delete_rows_without_undo(ohne);
            append_rows(read);
            ohne->EnableControls();
            db->CommitTrans();
        } catch (const std::exception& e) {
            // A failure of the database: the rows go back out as a whole.
            ohne->EnableControls();
            if (db->InTransaction())
                db->RollbackTrans();
            ohne->Close();
            ohne->Open();
            if (progress)
                progress->Hide();
            // The program's words for the cause where it has them; the
            // statement's own words name nothing a user can act on.
            const QString words = exception_wording_of(e);
            warn(lookup_text(55) + QLatin1Char(' ') + path + QLatin1Char('\n') + (words.isEmpty() ? lookup_text(1803) : words));
            return false;
        }
        // Set once the rows stand: an empty construction has no edge profiles.
        if (f.edgeProfiles) {
            Statik1->CheckBox10->setChecked((*f.edgeProfiles)[0]);
            Statik1->CheckBox11->setChecked((*f.edgeProfiles)[1]);
            Statik1->CheckBox12->setChecked((*f.edgeProfiles)[2]);
            Statik1->CheckBox13->setChecked((*f.edgeProfiles)[3]);
        }
        Graph01->Panel34->setCaption(lookup_text(311) + QLatin1Char(' ') + path);
        // A shipped sample is opened as a new, unnamed construction: saving
        // asks for a name instead of overwriting it, also when it was
        // chosen in the open dialog.
        projektstatik->Panel1->setCaption(is_sample(source) || is_shipped_sample(path) ? QString() : path);
        record_last_opened(path);
    }
    if (konstruktionsauswahl && konstruktionsauswahl->SP_RS_DE->down() && DataModule1)
        complete_pipe_clamp();
    if (portal && DataModule1)
        complete_portal(f.tag == QLatin1String(";07;"));
    if (speicher && speicher->ListB_XYV->items().Count() > 0) {
        if (Timer2->tag() > 0 && DataModule1)
            DataModule1->ADOQuery_BE_ohne->First();
        speicher->ListB_XYV->items().Clear();
    }
    clear_anchor_overview();
    progress_at(20);
    NeuzeichnenClick(this);
    SpeedButton14->setTag(1);
    // "Designvorauswahl" stays clickable: on the opened drawing it says why
    // it does not open.
    // Asked for, not painted here: the canvas on this page is painted in
    // full further down, once its rows, its kind and its size stand, and a
    // paint at this point would be thrown away.
    PageControl1->update();
    restore_yield_strength();
    if (progress)
        progress->Hide();
    if (brand && brand->tag() == 1)
        Graph01->Panel14->setCaption(QString());
    Zurcksetzen2Click(this);
    if (zelmorbild && f.picture && !f.picture->path.isEmpty())
        zelmorbild->restore_picture(f.picture->path);
    if (DBTeile) {
        DBTeile->show_in_main_window();
        // The paint writes every member's extents back it finds changed: one
        // commit for them and for the kind's layout. On screen the opened rows' kind is laid out first (the ceiling
        // preset above left the upright layout), so that the paint draws the
        // canvas at its final size, the picture the window shows. A paint
        // that wrote extents back is painted again, as it reads them.
        const auto paint = [] {
            if (!Graph01 || !Graph01->PaintBox1->isVisible()) {
                DBTeile->Button2Click(DBTeile);
                return;
            }
            Graph01->restore_kind_of_rows();
            const int writes = Graph01->element_writes();
            DBTeile->clear_marks_and_paint(true);
            if (Graph01->element_writes() != writes)
                Graph01->PaintBox1->Invalidate();
        };
        if (Timer2->tag() > 0 && DataModule1)
            write_in_one_commit(paint);
        else
            paint();
    }
    // The rows switch the fire case on as they are painted, through an
    // element placed in the fire case (the member). A fire-case file saved
    // without such an element (its member deleted) is still a fire case:
    // its header set the fire choice and the fire factors. Without the
    // flag the painting hid the fire choice, the calculation set the
    // factors outside the fire case (the construction marked changed,
    // though nothing was edited) and a save wrote the file without it.
    if (!portal && feuer->tag() == 0 && fire_application(fire).fireCase) {
        show_fire_rows();
        Graph01->SpeedButtonbrand->setVisible(true);
    }
    if (feuer->tag() == 1 && fire.letter != QLatin1Char('E') && fire.letter != QLatin1Char('S'))
        Statik1->RG_brandClick(Statik1);
    if (konstruktionsauswahl && (konstruktionsauswahl->SP_UP_DE->down() || konstruktionsauswahl->SP_UP_FB->down())
        && PU_TX_DE_FB) {
        PU_TX_DE_FB->Close();
        // The canvas sets the tools by the windows open: painted again
        // now that the portal window is closed.
        NeuzeichnenClick(this);
    }
    Tag_x->setTag(700);
    // What was opened is the construction as saved.
    change_mark::construction_started();
    // Undo takes back what the user did to it, not the opening.
    DataModule1->undoJournal.reset(*DataModule1->ADOQuery_BE_ohne);
    show_statics_tool_row();
    // The status line sums the opened rows now, not the emptied drawing's.
    if (TDBTeile* list = DBTeile.existing())
        list->show_next_step();
    return true;
}

void TZelPlan::open_sample(int number)
{
    SpeedButton14->setTag(number);
    SpeedButton14Click(this);
    if (Statik1)
        Statik1->PageControl1->setActivePageIndex(6);
    NeuzeichnenClick(this);
}

void TZelPlan::ffnen2Click(TObject*)
{
    // The construction on screen stays until a readable file was chosen.
    if (Graph01)
        Graph01->BitBtn5Click(this);
}

void TZelPlan::Speichern2Click(TObject* Sender)
{
    if (Graph01)
        Graph01->Speichern1Click(Sender);
}

void TZelPlan::Speichernunter2Click(TObject* Sender)
{
    if (!Graph01)
        return;
    Graph01->SaveDialog1->Tag = 0;
    Graph01->Sp2Click(Sender);
    if (!WERBUNG)
        return;
    WERBUNG->zaehler->setText(file_rules::next_counter(WERBUNG->zaehler->text()));
    try {
        TStringList counter;
        counter.Add(WERBUNG->zaehler->text());
        counter.SaveToFile(save_counter_path());
    } catch (const EInOutError&) {
    }
}

void TZelPlan::p11Click(TObject*)
{
    SpeedButton14->setTag(101);
    SpeedButton14Click(this);
}

void TZelPlan::p21Click(TObject*)
{
    SpeedButton14->setTag(102);
    SpeedButton14Click(this);
}

void TZelPlan::p31Click(TObject*)
{
    SpeedButton14->setTag(103);
    SpeedButton14Click(this);
}

void TZelPlan::Neu2Click(TObject*)
{
    if (!DataModule1 || !DataModule1->ADOQuery_BE_ohne->Active())
        return;
    // A save the user asked for that was cancelled or failed stops New:
    // the construction is not thrown away.
    if (!ask_to_save_construction(400))
        return;
    // A fresh start is in the standard edition: a customer-edition file
    // opened before leaves its edition behind only until New. The switch
    // ends with the new construction itself.
    if (SB_4C->down()) {
        SB_4S->setDown(true);
        switch_edition();
    } else {
        new_construction();
        show_statics_tool_row();
    }
    // As the program starts: the bearing-check option shows again with the
    // next calculation (or a switch on the edition page), also after the
    // switch back to the standard edition above.
    SpeedButton58->setVisible(false);
}

bool TZelPlan::new_construction()
{
    if (!DataModule1 || !DataModule1->ADOQuery_BE_ohne->Active())
        return false;
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    TADOQuery* ohne1 = DataModule1->ADOQuery_BE_ohne1;
    TADOConnection* db = DataModule1->ADOConnection_BE;
    ohne1->Open();
    SpeedButton62->setEnabled(false);
    SpeedButton65->setEnabled(false);
    SpeedButton65->setWidth(1);
    Statik1->Panel7->setVisible(false);
    SpeedButton28->setDown(false);
    SpeedButton18->setDown(true);
    SpeedButton25->setDown(false);
    SpeedButton18Click(this);

    Graph01->StatusBar1->Panels(0)->setText(QString());
    // The autosave notice belongs to the construction's file: the new one
    // has none, and the notice stands empty as at the start.
    Statik1->Panel61->setCaption(QString());
    // Nor does the last construction's pointer place stand in the read-outs.
    Graph01->reset_pointer_readouts();
    // The bearing-check option as the program starts, pressed and hidden:
    // the last construction's run showed it, and the next one's runs read
    // whether it is pressed. Opening a file empties through here too.
    SpeedButton58->setDown(true);
    SpeedButton58->setVisible(false);
    // The rail material a calculation named belongs to the last
    // construction; the editor's section caption is built from it.
    Panel18->setCaption(QString());
    // So do the member's designation, family and length the editor's paint
    // keeps for the statics: a construction without a member of its own (a
    // portal) kept the last rail's.
    Montageschiene->setCaption(QString());
    Montageschiene->setTag(0);
    Graph01->LKName->setCaption(QString());
    speicher->Lang->setText(QStringLiteral("0"));
    // So do its section values and weight, which the beam stage and the
    // report's system data read.
    for (TEdit* value : {speicher->IY, speicher->WY, speicher->GK})
        value->setText(QStringLiteral("0"));
    if (auto* list = DBTeile.existing())
        list->MS_Lang->setCaption(QString());
    // The last construction's "warnings present" is not the new one's.
    if (TStatusPanel* warnings = Graph01->StatusBar1->Panels(2))
        warnings->setText(QString());
    // Nor is its fire check's "one support": a run that ends before that
    // check (a ceiling rail on anchors) printed the last construction's
    // fault on its report's page of faults and warnings.
    Panel11->setCaption(QStringLiteral("0"));
    Graph01->Panel34->setCaption(lookup_text(405));
    projektstatik->Panel1->setCaption(QString());
    if (Timer2->tag() >= 1) {
        // The rows leave without their undo copies: the undo table is
        // emptied right below, so every copy would be written only to be
        // deleted again. One transaction for all.
        const bool own = !db->InTransaction();
        if (own)
            db->BeginTrans();
        ohne->DisableControls();
        try {
            delete_rows_without_undo(ohne);
        } catch (...) {
            ohne->EnableControls();
            throw;
        }
        ohne->EnableControls();
        if (own)
            db->CommitTrans();
        // The support, force and load rows of the last run go with its
        // construction: a ceiling rail on anchors, whose run writes none,
        // was rated with another construction's supports.
        clear_calculation_tables();
    }
    speicher->ListB_XYV->items().Clear();
    clear_anchor_overview();
    N5->setEnabled(false);
    SpeedButton13->setEnabled(false);
    if (ohne1->RecordCount() > 0) {
        ohne1->Close();
        db->Execute(QStringLiteral("delete from ohne1"));
        ohne1->Open();
    }
    Graph01->ScrollBar2->setPosition(0);
    NeuzeichnenClick(this);

    // A window not made yet needs no reset: it is made in the state the
    // reset writes.
    if (auto* force = DF_Kraft.existing())
        force->Edit5->setText(QStringLiteral("0"));
    Statik1->show_no_results();
    // The portal results page, hidden for other kinds, held the last
    // portal's values.
    Statik1->show_no_portal_results();
    // A portal with fewer levels closed the results of levels 2 and 3; the
    // next portal's showed closed until the user opened them.
    for (const char* name : {"CategoryPanel24", "CategoryPanel25"})
        if (auto* level = Statik1->findChild<TCategoryPanel*>(QLatin1String(name))) {
            level->setEnabled(true);
            level->Expand();
        }
    // So did the frame page: a portal left the frame parts greyed, its
    // parts list written and its profile series chosen, with which the
    // frame parts of a construction between two walls were drawn and
    // loaded.
    Statik1->restore_frame_page();
    // The portal window kept the last portal's span, post height and
    // levels, and the portal set up next took them over.
    if (auto* portal = PU_TX_DE_FB.existing())
        portal->restore_start_values();
    else
        Statik1->restore_level_boxes();
    // A portal's results page fills itself for some seconds after its
    // calculation; a New within them must not let that go on over the next
    // construction (its bar across the statics page, the portal's sketch
    // and member lines switched on).
    if (auto* portal = PU_TX_DE_FB.existing())
        portal->stop_results_sequence();
    // The buckling check shows or hides its utilisation line and leaves it
    // so; a construction whose run ends before that check showed the last
    // one's choice.
    Statik1->Memo2->Clear();
    Statik1->Memo2->setVisible(true);
    // A painting the last construction's run still awaited checks nothing
    // of this one.
    await_painted_checks(PaintedChecks::None);
    if (auto* input = Eingabe01.existing())
        input->Edit_Kraft->setText(QStringLiteral("0"));

    // The project header from the template; without one the header stays
    // empty and the reset goes on.
    projektstatik->Memo1a->setReadOnly(false);
    druckoption->Memo2->Clear();
    projektstatik->Memo1a->Clear();
    try {
        const QString header = Tprojektstatik::sender_template_path();
        if (file_exists(header)) {
            druckoption->Memo2->lines().LoadFromFile(header);
            projektstatik->Memo1a->lines().Assign(druckoption->Memo2->lines());
        }
    } catch (const EInOutError&) {
    }
    if (Anschrift && zelmoradresse) {
        Anschrift->RadioGroup1->setItemIndex(0);
        const QString key = druckoption->Memo2->lines().Count() > 2 ? druckoption->Memo2->lines().Strings(2) : QString();
        // The address window, until it is made, holds the branches' blocks
        // as they start: those are compared without making it.
        const Tzelmoradresse* addresses = zelmoradresse.existing();
        for (int k = 0; k <= 14; ++k) {
            QString town;
            if (addresses) {
                const TStrings& block = addresses->Memo[std::size_t(k)]->lines();
                town = block.Count() > 2 ? block.Strings(2) : QString();
            } else {
                const QStringList& block = sender_addresses::block_lines(k);
                town = block.size() > 2 ? block.at(2) : QString();
            }
            if (town == key)
                Anschrift->RadioGroup1->setItemIndex(k);
        }
    }
    projektstatik->Memo1a->setReadOnly(true);
    for (TMemo* m : {projektstatik->Memo7, projektstatik->Memo6, projektstatik->Memo5, projektstatik->Memo10,
                     projektstatik->Memo12, projektstatik->Memo13})
        m->Clear();
    for (TEdit* e : {projektstatik->Edit1a, projektstatik->Edit1, projektstatik->Edit2})
        e->setText(QString());
    if (auto* data = datenformular.existing()) {
        data->Edit1->setText(QStringLiteral("0"));
        data->Edit2->setText(QStringLiteral("0"));
    }
    if (DBTeile)
        DBTeile->Button2Click(DBTeile);
    if (auto* loads = KBelastungen.existing())
        loads->StringGrid1->setRowCount(2);
    if (auto* buckling = knick.existing())
        buckling->StringGrid1->setRowCount(1);
    if (auto* pipes = DatenmodulR.existing())
        pipes->Edit3->setText(QStringLiteral("1000"));
    if (auto* duct = rechteckkanal.existing())
        duct->EditKSW->setText(QStringLiteral("1000"));
    if (auto* data = datenformular.existing()) {
        data->lage0->setText(QStringLiteral("2000"));
        data->lagex0->setText(QStringLiteral("1000"));
    }
    Statik1->Edit3->setText(QStringLiteral("2000"));
    SpeedButton25->setDown(false);
    SpeedButton28->setDown(false);
    Statik1->Memo1->Clear();

    Statik1->allesauf1Click(this);
    Statik1->CheckBox1->setChecked(true);
    Statik1->Label4->setCaption(lookup_text(406));
    Statik1->Label6->setCaption(lookup_text(406));
    SpeedButton26->setEnabled(true);
    if (vorauswahl) {
        vorauswahl->setTag(0);
        vorauswahl->SpeedButton1->setDown(true);
        // No design chosen: "Zelmor-Bauteile" opens the components again.
        // After a pipeline design it opened the pipe page, also for a
        // construction opened next (opening runs no pre-selection).
        vorauswahl->SpeedButton3->setTag(0);
    }
    Statik1->RG_brand->setItemIndex(5);
    Edit1->setText(QStringLiteral("1"));
    Edit1->setText(QStringLiteral("0"));
    Statik1->Panel22a->setVisible(false);
    // The last construction's kind kept its layout after New (a portal's
    // section in the editor's title, the diagram panel hidden; a wall
    // kind's upright canvas) and its tool set kept its tools greyed at the
    // tool timer's next tick (after a customer-edition wall "100" and
    // "120"). The new construction starts with the kind of a fresh start,
    // wall to wall, and no tool set. The pipe clamp at the ceiling goes
    // too: kept, it laid the empty construction out upright (a tall canvas
    // over a squeezed diagram) and showed its own components page. The
    // option to offer it ("RS") is the user's and stays; a file of that
    // kind sets it again when it is read.
    if (konstruktionsauswahl && !konstruktionsauswahl->SP_LRW->down()) {
        for (TSpeedButton* kind : {konstruktionsauswahl->SP_LW, konstruktionsauswahl->SP_DE, konstruktionsauswahl->SP_DEFB,
                                   konstruktionsauswahl->SP_FB, konstruktionsauswahl->SP_DE_AN, konstruktionsauswahl->SP_UP_FB,
                                   konstruktionsauswahl->SP_UP_DE, konstruktionsauswahl->SP_RS_DE})
            kind->setDown(false);
        konstruktionsauswahl->SP_LRW->setDown(true);
        konstruktionsauswahl->SP_LRWClick(konstruktionsauswahl);
        for (TControl* c : std::initializer_list<TControl*>{ToolButton3, SpeedButton55, SpeedButton24, SpeedButton27})
            c->setEnabled(true);
    }
    if (matrix4C)
        for (TToolButton* tools : {matrix4C->LW_Pontix, matrix4C->LRW_Pontix, matrix4C->DE_AN_Pontix, matrix4C->P_U_Pontix,
                                   matrix4C->LW_PontixC, matrix4C->LRW_PontixC, matrix4C->Decke_PontixC,
                                   matrix4C->Lager_PontixC, matrix4C->DE_RSchelle})
            tools->setDown(false);
    // The partial factors of a fresh start: a fire case set them to 1,0
    // and 1,00 until a kind was chosen.
    ToolButton1->setCaption(lookup_text(436) + QStringLiteral(" = ") + FormatFloat(QStringLiteral("0.0"), 1.1));
    ToolButton3->setEnabled(true);
    SpeedButton55->setEnabled(true);
    ToolButton3->setCaption(F1352->caption());
    ToolButton3->setTag(135);
    // What the last construction's kind and member showed goes with it: the
    // kind's structure panel, the fire panel as the workbench starts, the
    // portal's tools, the member's capacity and the canvas height its kind
    // gave.
    Statik1->Panel23->setVisible(false);
    Statik1->Panelbrad->setVisible(true);
    Statik1->LabelFWD->setEnabled(false);
    for (TControl* c : std::initializer_list<TControl*>{ToolButton7, SpeedButton64, ToolButton5})
        c->setVisible(false);
    Graph01->clear_member_capacity();
    Graph01->restore_canvas_height();
    // ... and the canvas of the kind a fresh start lays out for the main
    // window as it stands now.
    relayout_construction_kind();
    Graph01->nolvat->setCaption(QStringLiteral("nolvat"));
    feuer->setTag(0);
    if (auto* fire = brand.existing())
        fire->setTag(0);
    Graph01->Panel14->setCaption(QString());   // no allowable stress before a design gives one
    Statik1->Image_brand->setVisible(false);
    PageControl1->repaint();
    if (vorauswahl) {
        vorauswahl->SpeedButton_brand->setDown(false);
        vorauswahl->SpeedButton_sprinkler->setDown(false);
    }
    ohne1->Close();
    speicher->Abschnitte_xx->Clear();
    if (zelmorbild)
        zelmorbild->ToolButton1Click(zelmorbild);
    Graph01->Panel5->setWidth(16);
    Graph01->Panel2a->setHeight(305);
    // The layout of a fresh start, the wall kinds': a ceiling, floor or
    // portal construction hid the height strip and showed its side view's
    // bar, which the empty construction must not keep.
    Graph01->Panel7->setVisible(false);
    Graph01->PaintBox5->setVisible(false);
    Graph01->Panel2a->setVisible(true);
    if (auto* texts = PU_TX_DE_FB.existing())
        texts->Close();
    if (DBTeile)
        DBTeile->Close();
    // The kinds' tool sets read the construction from the list's grid (a
    // floor there or not): emptied with the construction, or a portal on
    // the floor started next found the last one's floor and placed none.
    if (TDBTeile* list = DBTeile.existing())
        list->FormActivate(list);

    // The workbench offers the building elements of an empty construction
    // at once, not two seconds later on its timer: a kind chosen sooner
    // kept the palette of the last one (after a wall kind no "Decke" for
    // the ceiling construction).
    if (Panel28->tag() == 0)
        Statik1->Timer1Timer(this);

    const int count = SpeedButton26->tag();
    if (Panel28->tag() == 0 && ((SB_4S->down() && count >= 3) || (SB_4C->down() && count >= 5)))
        SpeedButton26Click(this);
    SpeedButton26->setTag(count + 1);

    matrix4C->DE_AN_Pontix->setDown(false);
    if (auto* loads = BSLF.existing())
        for (int i = 0; i < loads->CheckListBox1->items().Count(); ++i)
            loads->CheckListBox1->setChecked(i, false);
    if (auto* picture = Image_BT.existing())
        picture->Hide();
    speicher->Memo_AKWK->Clear();
    change_mark::construction_started();
    DataModule1->undoJournal.reset(*ohne);
    // The status line's load sum was the last construction's: it tells the
    // first step at once, not only at the element list's next tick.
    if (TDBTeile* list = DBTeile.existing())
        list->show_next_step();
    return true;
}

// "Designvorauswahl": the user starts by choosing the construction kind.
void TZelPlan::SpeedButton26Click(TObject*)
{
    // A kind is chosen for an empty drawing: on elements already drawn (a
    // construction opened, fetched from the store or begun by a kind's
    // preset) its presets would set their building body over them. The user
    // is told how to start anew.
    if (DataModule1 && DataModule1->ADOQuery_BE_ohne->Active() && DataModule1->ADOQuery_BE_ohne->RecordCount() > 0) {
        Application->MessageBox(lookup_text(1820).arg(lookup_text(62), lookup_text(55) + QStringLiteral(" > ") + lookup_text(326)),
                                lookup_text(62), MB_OK | MB_ICONINFORMATION);
        return;
    }
    Statik1->PageControl1->setActivePageIndex(0);
    projektstatik->Memo1a->setReadOnly(false);
    projektstatik->Memo1a->setText(druckoption->Memo2->text());
    projektstatik->Memo1a->setReadOnly(true);
    feuer->setTag(0);
    PageControl1->repaint();
    if (vorauswahl) {
        vorauswahl->SpeedButton_brand->setDown(false);
        vorauswahl->SpeedButton_sprinkler->setDown(false);
        vorauswahl->SpeedButton_brandClick(vorauswahl);
        vorauswahl->SpeedButton3->setTag(0);
    }
    if (speicher && speicher->ImageRaute)
        SpeedButton19->setGlyph(drawable_image(speicher->ImageRaute->Picture()->Graphic()));
    SpeedButton12->setEnabled(true);
    SpeedButton20->setEnabled(true);
    if (vorauswahl)
        vorauswahl->Show();
    const QString editors = Tprojektstatik::editor_entry_path();
    if (file_exists(editors)) {
        try {
            projektstatik->Memo13->lines().LoadFromFile(editors);
        } catch (const EInOutError&) {
        }
    }
    Panel28->setTag(0);
}

// The construction store: the rows of ohne parked in memory.
void TZelPlan::KonstruktionZSP1Click(TObject*)
{
    if (!DataModule1 || !speicher)
        return;
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    TStrings& store = speicher->LB_ZSP->items();
    const int n = ohne->RecordCount();
    ohne->First();
    store.Clear();
    store.Add(file_rules::store_header(Statik1->konstruk->caption().trimmed().toInt(), feuer->tag()));
    for (int i = 0; i < n; ++i) {
        QStringList values;
        for (const QString& column : file_rules::store_columns())
            values << ohne->FieldByName(column).AsString();
        store.Add(file_rules::store_record(values));
        ohne->Next();
    }
}

void TZelPlan::KonstruktionZSP2Click(TObject*)
{
    if (!DataModule1 || !speicher)
        return;
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    const QStringList store = speicher->LB_ZSP->items().list();
    const file_rules::StoreHeader stored = file_rules::read_store_header(store);
    // A store that holds no construction (nothing stored since the start)
    // would only delete every row: it is said, and nothing changes.
    if (store.size() < 2) {
        Application->MessageBox(lookup_text(2140), lookup_text(8), MB_OK | MB_ICONINFORMATION);
        return;
    }
    const int orientation = Statik1->konstruk->caption().trimmed().toInt();
    const int fire = feuer->tag();
    // A store of another construction kind would only empty the
    // construction: the orientation is compared before anything is deleted.
    if (orientation != stored.orientation) {
        Application->MessageBox(lookup_text(987), lookup_text(8), MB_OK | MB_ICONWARNING);
        return;
    }
    TADOConnection* db = DataModule1->ADOConnection_BE;
    db->BeginTrans();
    ohne->DisableControls();
    // From the first row on, so undo brings the replaced rows back from the
    // list's end upwards, whichever row the user had marked.
    ohne->First();
    const int replaced = ohne->RecordCount();
    for (int n = replaced; n > 0; --n)
        ohne->Delete();
    file_rules::StoreFilter filter = file_rules::StoreFilter::None;
    if (SB_4C->down())
        filter = file_rules::StoreFilter::Edition;
    else if (fire == 1 && stored.fire == 0)
        filter = file_rules::StoreFilter::Fire;
    const bool customerWall = matrix4C && matrix4C->LW_PontixC->down();
    QString kindNumber;
    if (konstruktionsauswahl) {
        const std::pair<TSpeedButton*, int> kinds[] = {
            {konstruktionsauswahl->SP_LRW, 0}, {konstruktionsauswahl->SP_LW, 1},  {konstruktionsauswahl->SP_DEFB, 2},
            {konstruktionsauswahl->SP_DE, 3},  {konstruktionsauswahl->SP_FB, 4}, {konstruktionsauswahl->SP_DE_AN, 5}};
        for (const auto& [button, number] : kinds)
            if (button->down())
                kindNumber = QString::number(number);
    }
    const QStringList& columns = file_rules::store_columns();
    bool skipped = false;
    for (int i = 1; i < store.size(); ++i) {
        const QString record = store.at(i);
        const QString lk = extract_field(record, 13);
        if (!file_rules::store_takes(lk, filter, customerWall)) {
            skipped = true;
            continue;
        }
        ohne->Append();
        for (int k = 0; k < columns.size(); ++k) {
            TField& field = ohne->FieldByName(columns.at(k));
            const QString value = extract_field(record, k);
            if (columns.at(k) == QLatin1String("W06") && lk == QLatin1String("WD")) {
                // A kind without a number of its own (a portal's floor or
                // ceiling) keeps the building row's stored one.
                field.setAsString(kindNumber.isEmpty() ? value : kindNumber);
            } else if (columns.at(k) == QLatin1String("W22")) {
                field.setAsString(fire == 1 ? QStringLiteral("1") : QStringLiteral("0"));
            } else {
                field.setAsString(value);
            }
        }
        ohne->Post();
    }
    ohne->EnableControls();
    db->CommitTrans();
    if (fire == 0)
        F1352Click(this);
    if (skipped)
        Application->MessageBox(lookup_text(986), lookup_text(8), MB_OK | MB_ICONWARNING);
    // Undo brings back the replaced construction's rows, one by one; its
    // first step takes the restored rows away, so none stands twice.
    DataModule1->undoJournal.note_restore(*ohne, replaced);
    // A portal's levels, series and labels are those of the restored rows.
    portal_state_from_rows();
    NeuzeichnenClick(this);
    // The results shown are of the construction on screen: calculated anew
    // with automatic recalculation on, cleared with it off.
    if (SpeedButton28->down())
        SpeedButton28Click(this);
    else if (auto* statics = Statik1.existing())
        statics->clear_stale_results();
    // A list standing open shows the restored rows, not the replaced ones.
    if (TDBTeile* list = DBTeile.existing(); list && list->isVisible())
        list->FormActivate(nullptr);
}
