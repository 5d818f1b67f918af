// The main window's commands of the four fixed-point modules: start, "Neu",
// "Beenden", the project data, the samples and the project files.
#include "Zelpl01.h"
#include "WholeFile.h"
#include "FailureReason.h"

#include "ApplyLanguage.h"
#include "Axialu.h"
#include "Buttons.h"
#include "ChangeMark.h"
#include "ComCtrls.h"
#include "ConstructionFile.h"
#include "ControlSearch.h"
#include "DF_RL_Axialu.h"
#include "DF_RL_FPunktu.h"
#include "DF_RL_LBogenu.h"
#include "DF_RL_UBogenu.h"
#include "Dialogs.h"
#include "Druckop.h"
#include "Einstellungen.h"
#include "Folders.h"
#include "ExtCtrls.h"
#include "F_punkte.h"
#include "FixedPointFiles.h"
#include "FixedPointLines.h"
#include "Grids.h"
#include "L_bogen.h"
#include "Menus.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "U_bogenu.h"
#include "Warnungu.h"
#include "Werbungu.h"
#include "datenmodul1.h"
#include "pfadang.h"
#include "projektFP1.h"
#include "projektLBogen1.h"
#include "projektUBogen.h"
#include "projektaxial1.h"

#include "LanguageRegistry.h"

#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cmath>
#include <cstring>

using namespace fixedpoint_files;

namespace {

// What the commands of one module work on.
struct FixedPointModule {
    FileKind kind;
    TForm* form = nullptr;
    TStatusBar* status = nullptr;
    TPanel* title = nullptr;
    Tprojektstatik* project = nullptr;
    TSaveDialog* save = nullptr;
    TOpenDialog* open = nullptr;
    // Object name of the module's "save as" menu item, looked up on the main window at run time.
    // Its Tag is 1 while save_fixed_point_as runs, and write_fixed_point_file then asks for a
    // name.
    const char* saveAsItem = "";
    const char* sourceButton = "";
    // Tag on the source button that requests the sample: 42 to 45 for modules 0 to 3, the same as
    // the 42 + module set in open_fixed_point_sample. The two must stay in step, or the read
    // returns without opening a file.
    int sampleTag = 0;
    const char* sample = "";
    const char* marker = "";
    // The words of its file dialogs, by text number: the open and the save
    // title, the name of the file kind in the filter, and its extension.
    int openTitle = 0, saveTitle = 0, kindName = 0;
    const char* extension = "";
    bool allFilesToo = true;   // the save dialog offers "all files" too
};

// Gathers what a command needs for one module, built anew on each call. The pointers are borrowed.
// The module's window must exist, since its StatusBar1 and Panel34 are read here; without the data
// module both file dialogs are null, which the callers check before using them.
FixedPointModule fpc_module(FileKind kind)
{
    FixedPointModule m;
    m.kind = kind;
    TDataModule1* dm = DataModule1;
    switch (kind) {
    case FileKind::LBend:
        m.form = LBogen, m.status = LBogen->StatusBar1, m.title = LBogen->Panel34, m.project = projektLBogen1;
        m.save = dm ? dm->SaveDialog1 : nullptr, m.open = dm ? dm->OpenDialog1 : nullptr;
        m.saveAsItem = "Speichernunter3", m.sourceButton = "SpeedButton42", m.sampleTag = 42;
        m.sample = "Samples/FP_31_L-Bogen.fpl", m.marker = "FPL";
        m.openTitle = 1940, m.saveTitle = 527, m.kindName = 1946, m.extension = "fpl";
        break;
    case FileKind::UBend:
        m.form = UBogen, m.status = UBogen->StatusBar1, m.title = UBogen->Panel34, m.project = projektUBogen;
        // The numbers of the two dialogs do not run in step: the U-bend pairs SaveDialog2 with
        // OpenDialog3, the axial compensator SaveDialog3 with OpenDialog2.
        m.save = dm ? dm->SaveDialog2 : nullptr, m.open = dm ? dm->OpenDialog3 : nullptr;
        m.saveAsItem = "spunter_U", m.sourceButton = "SpeedButton43", m.sampleTag = 43;
        m.sample = "Samples/FP_32_U-Bogen.fpu", m.marker = "FPU";
        m.openTitle = 1941, m.saveTitle = 527, m.kindName = 1947, m.extension = "fpu";
        break;
    case FileKind::Axial:
        m.form = Axial, m.status = Axial->StatusBar1, m.title = Axial->Panel34, m.project = projektaxial1;
        m.save = dm ? dm->SaveDialog3 : nullptr, m.open = dm ? dm->OpenDialog2 : nullptr;
        m.saveAsItem = "Speichernaxialunter", m.sourceButton = "SpeedButton44", m.sampleTag = 44;
        m.sample = "Samples/FP_33_Axialkompensator.fpa", m.marker = "FPA";
        m.openTitle = 1942, m.saveTitle = 1944, m.kindName = 1948, m.extension = "fpa";
        break;
    case FileKind::Trestle:
        m.form = Festp_01, m.status = Festp_01->StatusBar1, m.title = Festp_01->Panel34, m.project = projektFP1;
        m.save = dm ? dm->SaveDialog4 : nullptr, m.open = dm ? dm->OpenDialog4 : nullptr;
        m.saveAsItem = "SpeichernunterFP", m.sourceButton = "SpeedButton45", m.sampleTag = 45;
        m.sample = "Samples/FP_34_Bock.fpb", m.marker = "FPB";
        m.openTitle = 1943, m.saveTitle = 1945, m.kindName = 50, m.extension = "fpb", m.allFilesToo = false;
        break;
    }
    return m;
}

QString fpc_title_text(FileKind kind)
{
    switch (kind) {
    case FileKind::LBend: return lookup_text(91);
    case FileKind::UBend: return lookup_text(92);
    case FileKind::Axial: return lookup_text(421) + QStringLiteral(" ") + lookup_text(21);
    case FileKind::Trestle: return lookup_text(421) + QStringLiteral(" ") + lookup_text(50);
    }
    return {};
}

// Meant for the two bends: a kind other than LBend yields the U-bend window. The casts give both
// branches the common base type that the conditional needs.
TBendWindow* fpc_bend(FileKind kind)
{
    return kind == FileKind::LBend ? static_cast<TBendWindow*>(LBogen) : static_cast<TBendWindow*>(UBogen);
}

TDF_RL_LBogen* fpc_dialog(FileKind kind)
{
    switch (kind) {
    case FileKind::LBend: return DF_RL_LBogen;
    case FileKind::UBend: return DF_RL_UBogen;
    case FileKind::Axial: return DF_RL_Axial;
    case FileKind::Trestle: return DF_RL_FPunkt;
    }
    return nullptr;
}

// The module's file dialogs in the language in use: titles and the names
// of the file kinds in their filters. The save dialog's title is "save as"
// when the user asked for a new name, the module's own otherwise.
void fpc_dialog_words(const FixedPointModule& m, bool saveAs)
{
    const QString ext = QString::fromLatin1(m.extension);
    // With the extension fpl the filter reads "name (*.fpl)|*.fpl": the one argument fills both
    // places. arg works on the literal alone, before the join, so a percent sign in the looked-up
    // name is left as it is.
    const QString kind = lookup_text(m.kindName) + QStringLiteral(" (*.%1)|*.%1").arg(ext);
    if (m.open) {
        m.open->Title = lookup_text(m.openTitle);
        m.open->Filter = kind;
    }
    if (m.save) {
        m.save->Title = lookup_text(saveAs ? 527 : m.saveTitle);
        m.save->Filter = m.allFilesToo ? kind + QStringLiteral("|") + lookup_text(525) + QStringLiteral(" (*.*)|*.*") : kind;
    }
}

QString fpc_file_name(const FixedPointModule& m)
{
    // The third field of the status bar is where a module keeps the path of its file, not just a
    // display: empty means the project has no file yet, and saving then asks for a name.
    return m.status->Panels(2)->text();
}

QString fpc_format(const char* pattern, double v)
{
    return FormatFloat(QString::fromLatin1(pattern), v);
}

// A number stored as the window showed it, possibly under another locale
// ("13,18"), shown with this locale's separator as the window's own
// calculations show theirs, its digits as stored ("2,90" stays two places);
// text without a number stays as it is.
QString fpc_shown_number(const QString& stored)
{
    // Matches plain digits with a single separator. Where the locale uses the point, "13,18"
    // becomes "13.18"; "12" and "1.234,5" do not match and come back as stored.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+([.,])[0-9]+$"));
    QString t = stored.trimmed();
    const auto m = number.match(t);
    if (!m.hasMatch())
        return stored;
    t[m.capturedStart(1)] = FormatSettings().DecimalSeparator;
    return t;
}

// ------------------------------------------------------------ project block

ProjectBlock fpc_project_block(const Tprojektstatik* p)
{
    ProjectBlock b;
    b.name = p->Edit1a->text();
    b.number = p->Edit1->text();
    b.assembly = p->Edit2->text();
    // The order of the memos is the order of the blocks in the record. fpc_apply_project lists
    // them in the same order; changed in one place alone, texts would come back in the wrong memo.
    const TMemo* memos[7] = {p->Memo10, p->Memo13, p->Memo1a, p->Memo7, p->Memo12, p->Memo6, p->Memo5};
    for (int i = 0; i < 7; ++i)
        b.memos[size_t(i)] = memos[i]->lines().list();
    return b;
}

void fpc_apply_project(Tprojektstatik* p, const ProjectBlock& b)
{
    if (b.hasNameLine)
        p->Edit1a->setText(b.name);
    if (b.hasNumber)
        p->Edit1->setText(b.number);
    if (b.hasAssemblyLine)
        p->Edit2->setText(b.assembly);
    TMemo* memos[7] = {p->Memo10, p->Memo13, p->Memo1a, p->Memo7, p->Memo12, p->Memo6, p->Memo5};
    // memosRead may be less than seven; the memos after the last one read stay untouched.
    for (int i = 0; i < b.memosRead; ++i) {
        TStringList lines;
        for (const QString& l : b.memos[size_t(i)])
            lines.Add(l);
        memos[i]->lines().Assign(lines);
    }
}

// ------------------------------------------------------------------ reading

void fpc_select_dialog_series(TDF_RL_LBogen* d, int index)
{
    // The change handler is called directly, so the dialog has taken over the series before the
    // caller searches its grid with fpc_walk_grid.
    d->ComboBox1->setItemIndex(index);
    d->ComboBox1Change(d);
}

// Makes the first grid row with the diameter and the wall current; the last
// row stays current when none has them.
void fpc_walk_grid(TDF_RL_LBogen* d, double D, double s, bool columnToo)
{
    // Column 4 holds the diameter and column 5 the wall; the search leaves out row 0. The
    // selection moves along with it, which is why the last row is left current without a match.
    // The comparison is exact: a row with 60.3 and 2.9 is found for D = 60.3 and s = 2.9, not for
    // 2.95. Cells that hold no number are passed over.
    TStringGrid* g = d->StringGrid1;
    for (int row = 1; row < g->rowCount(); ++row) {
        g->setRow(row);
        if (columnToo)
            g->setCol(4);
        const std::optional<double> rd = read_decimal(g->cells(4, row));
        const std::optional<double> rs = read_decimal(g->cells(5, row));
        if (rd && rs && *rd == D && *rs == s)
            return;
    }
}

void fpc_set_medium(TDF_RL_LBogen* d, TLabel* label, int medium)
{
    // The Tag is the medium that fpc_lines later writes. Each row below holds the text for the
    // window's label and the one for the button; rows 1 and 2 use one text for both. The density
    // field is open for medium 2 alone.
    d->SpeedButton1->setTag(medium);
    const int texts[3][2] = {{623, 287}, {106, 106}, {171, 171}};
    if (medium < 0 || medium > 2)
        return;
    label->setCaption(QStringLiteral("(") + lookup_text(texts[medium][0]) + QStringLiteral(")"));
    d->SpeedButton1->setCaption(lookup_text(texts[medium][1]));
    d->Edit41->setEnabled(medium == 2);
}

void fpc_apply_insulation(TDF_RL_LBogen* d, const InsulationLine& ins, TEdit* jacket, TEdit* material,
                          TEdit* thickness)
{
    d->ComboBox5->setItemIndex(ins.jacket);
    d->ComboBox4->setItemIndex(ins.material);
    // The unit comes before the thickness: its event refills the list of thicknesses, so an index
    // chosen earlier would be lost. It is set only when it differs, which spares a needless
    // refill.
    if (d->RadioGroup1->itemIndex() != ins.unit)
        d->RadioGroup1->setItemIndex(ins.unit);
    d->ComboBox2->setItemIndex(ins.thickness);
    // A negative index chooses nothing from the list, and a text left from the previous project
    // would otherwise stay in the box.
    if (ins.thickness < 0)
        d->ComboBox2->setText(QString());
    jacket->setText(d->ComboBox5->text());
    material->setText(d->ComboBox4->text());
    thickness->setText(d->ComboBox2->text());
}

// The pipe line's display texts of a module (diameter, wall, series).
void fpc_show_pipe(TDF_RL_LBogen* d, TEdit* diameter, TPanel* diameterText, TEdit* wall, TPanel* wallText,
                   TPanel* series, double D, double s)
{
    // Diameter with one place and wall with two: with a point as the separator, 60.3 and 2.9
    // appear as "60.3" and "2.90". The series name is read from ComboBox1, so the series must have
    // been chosen before.
    diameter->setText(fpc_format("0.0", D));
    diameterText->setCaption(lookup_text(482) + QStringLiteral(" ") + fpc_format("0.0", D) + QStringLiteral(" mm"));
    wall->setText(fpc_format("0.00", s));
    wallText->setCaption(lookup_text(283) + QStringLiteral(" ") + fpc_format("0.00", s) + QStringLiteral(" mm"));
    series->setCaption(d->ComboBox1->text());
}

void fpc_apply_friction(TComboBox* list, TPanel* shown, TEdit* typed, const PipeLine& pipe)
{
    // Index 9 is the entry for a typed coefficient: the typed field is filled in that case and
    // keeps its text in the others, while the panel shows the number either way.
    list->setItemIndex(pipe.frictionIndex);
    const double mu = parse_number(pipe.friction);
    shown->setCaption(fpc_format("0.00", mu));
    if (pipe.frictionIndex == 9)
        typed->setText(fpc_format("0.00", mu));
}

// Carries a bend file that has been read and accepted into the window, its dialog and the project
// data. The order matters: insulation first, then the entries, then series and grid row in the
// dialog, and after them the texts that depend on the chosen series. A last recalculation is left
// to the caller, which runs Edit2Change at the end.
void fpc_apply_bend(FileKind kind, const BendFile& f)
{
    TBendWindow* w = fpc_bend(kind);
    TDF_RL_LBogen* d = fpc_dialog(kind);
    const QString& flags = f.insulation.flags;
    // Two digits set both boxes, so "10" checks the first and clears the second. A single digit
    // speaks for CheckBox1 alone, and with other text both boxes stay as they are.
    if (flags.size() == 2 && (flags[0] == QLatin1Char('0') || flags[0] == QLatin1Char('1')) &&
        (flags[1] == QLatin1Char('0') || flags[1] == QLatin1Char('1'))) {
        w->CheckBox1->setChecked(flags[0] == QLatin1Char('1'));
        w->CheckBox2->setChecked(flags[1] == QLatin1Char('1'));
    } else if (flags == QLatin1String("1") || flags == QLatin1String("0")) {
        w->CheckBox1->setChecked(flags == QLatin1String("1"));
    }
    fpc_apply_insulation(d, f.insulation, w->Edit5, w->Edit6, w->Edit7);
    const double D = parse_number(f.diameter);
    const double s = parse_number(f.wall);
    w->Edit2->setText(fpc_shown_number(f.diameter));
    w->Edit1->setText(fpc_shown_number(f.wall));
    w->Panel13->setCaption(f.standard);
    w->Edit13->setText(fpc_shown_number(f.legLength));
    w->Edit12->setText(fpc_shown_number(f.pipeLength));
    // The code is a single digit 0 to 6, an index into the seven buttons below. SpeedButton6 is
    // not among them: code 5 presses SpeedButton7 and code 6 SpeedButton8. fpc_lines keeps the
    // same list, and the two must agree.
    const bool code = f.materialCode.size() == 1 && f.materialCode[0] >= QLatin1Char('0') &&
                      f.materialCode[0] <= QLatin1Char('6');
    if (code) {
        TSpeedButton* buttons[7] = {w->SpeedButton1, w->SpeedButton2, w->SpeedButton3, w->SpeedButton4,
                                    w->SpeedButton5, w->SpeedButton7, w->SpeedButton8};
        buttons[f.materialCode[0].unicode() - '0']->setDown(true);
    }
    w->Edit16->setText(fpc_shown_number(f.operatingTemperature));
    w->Edit15->setText(fpc_shown_number(f.installationTemperature));
    w->Panel20->setCaption(f.materialName);
    w->Panel23->setCaption(fpc_shown_number(f.modulus));
    w->Panel24->setCaption(fpc_shown_number(f.expansion));
    w->Panel27->setCaption(fpc_shown_number(f.allowableStress));
    // For a short pipe line, friction, weight, medium and density are left out and their controls
    // keep what they show.
    if (!f.pipe.shortForm)
        fpc_apply_friction(w->friction_list(), w->Panel53, w->Edit8, f.pipe);
    fpc_select_dialog_series(d, series_index_from_code(f.pipe.seriesCode));
    fpc_walk_grid(d, D, s, false);
    if (!f.pipe.shortForm) {
        w->Panel22->setCaption(fpc_shown_number(f.pipe.weight));
        fpc_set_medium(d, w->Label32, f.pipe.medium);
    }
    // Rewrites Edit2 and Edit1 in fixed formats and comes after the series was chosen, since it
    // copies the series name from the dialog.
    fpc_show_pipe(d, w->Edit2, w->Panel39, w->Edit1, w->Panel30, w->Panel36, D, s);
    if (!f.pipe.shortForm)
        d->Edit41->setText(fpc_format("0.00", pipe_line_density(f.pipe)));
    fpc_apply_project(fpc_module(kind).project, f.project);
}

void fpc_apply_axial(const AxialFile& f)
{
    TAxial* w = Axial;
    TDF_RL_LBogen* d = DF_RL_Axial;
    fpc_apply_insulation(d, f.insulation, w->Edit5, w->Edit6, w->Edit7);
    w->CheckBox1->setChecked(f.insulation.flags == QLatin1String("1"));
    const double D = parse_number(f.diameter);
    const double s = parse_number(f.wall);
    w->Edit2->setText(fpc_shown_number(f.diameter));
    w->Edit1->setText(fpc_shown_number(f.wall));
    w->Panel13->setCaption(fpc_shown_number(f.weight));
    // Entry 0 of the unit list goes with the text below, which is in N/mm while the file keeps
    // kN/mm: 0.15 stored becomes 150. Writing converts back by the unit then chosen.
    w->ComboBox2->setItemIndex(0);
    w->Edit13->setText(spring_rate_n_per_mm_text(f.springRate));
    w->Edit12->setText(fpc_shown_number(f.pipeLength));
    if (f.materialCode == QLatin1String("0"))
        w->SpeedButton1->setDown(true);
    else if (f.materialCode == QLatin1String("1"))
        w->SpeedButton2->setDown(true);
    w->Edit16->setText(fpc_shown_number(f.operatingTemperature));
    w->Edit15->setText(fpc_shown_number(f.installationTemperature));
    w->Panel20->setCaption(f.materialName);
    w->Panel24->setCaption(fpc_shown_number(f.expansion));
    // The stored area is in mm², and entry 1 is the unit that goes with it; fpc_lines converts by
    // the entry chosen here.
    w->ComboBox3->setItemIndex(1);
    w->Edit4->setText(fpc_format("0", f.bellowsArea));
    w->Edit3->setText(fpc_shown_number(f.pressure));
    if (!f.pipe.shortForm)
        fpc_apply_friction(w->ComboBox7, w->Panel53, w->Edit8, f.pipe);
    fpc_select_dialog_series(d, series_index_from_code(f.pipe.seriesCode));
    fpc_walk_grid(d, D, s, f.pipe.shortForm);
    if (!f.pipe.shortForm) {
        // The weight on the pipe line replaces the one written to Panel13 above; a short line
        // leaves that one standing.
        w->Panel13->setCaption(fpc_shown_number(f.pipe.weight));
        fpc_set_medium(d, w->Label32, f.pipe.medium);
    }
    w->Panel39->setCaption(lookup_text(482) + QStringLiteral(" ") + fpc_format("0.0", D) + QStringLiteral(" mm"));
    w->Edit1->setText(fpc_format("0.00", s));
    w->Panel30->setCaption(lookup_text(283) + QStringLiteral(" ") + fpc_format("0.00", s) + QStringLiteral(" mm"));
    w->Panel36->setCaption(d->ComboBox1->text());
    if (!f.pipe.shortForm)
        d->Edit41->setText(fpc_format("0.00", pipe_line_density(f.pipe)));
    w->CheckBox3->setChecked(f.specialSupport == QLatin1String("1"));
    w->Panel21->setCaption(fpc_shown_number(f.allowableStress));
    fpc_apply_project(projektaxial1, f.project);
    if (!w->Edit2->text().isEmpty())
        w->Panel5->setCaption(QString());
    w->PaintBox1->Invalidate();
}

void fpc_apply_trestle(const TrestleFile& f)
{
    TFestp_01* w = Festp_01;
    TDF_RL_FPunkt* d = DF_RL_FPunkt;
    // The flag lives in the window as the enabled state of these fields: fpc_lines reads it back
    // from Edit9->isEnabled().
    const bool enabled = f.insulationFlag == QLatin1String("1");
    for (TEdit* e : {w->Edit9, w->Edit6, w->Edit7})
        e->setEnabled(enabled);
    w->Edit2->setText(fpc_shown_number(f.diameter));
    w->Edit1->setText(fpc_shown_number(f.force));
    w->Edit3->setText(fpc_shown_number(f.wall));
    w->Edit4->setText(fpc_shown_number(f.span));
    w->Edit5->setText(fpc_shown_number(f.distance));
    w->RadioGroup1->setItemIndex(f.trestleType);
    fpc_select_dialog_series(d, series_index_from_code(f.seriesCode));
    fpc_walk_grid(d, parse_number(f.diameter), parse_number(f.wall), false);
    w->CheckBox3->setChecked(f.specialSupport == QLatin1String("1"));
    const TrestleInsulation& ins = f.insulation;
    if (ins.present) {
        if (d->RadioGroup1->itemIndex() != ins.unit)
            d->RadioGroup1->setItemIndex(ins.unit);
        d->ComboBox4->setItemIndex(ins.material);
        d->ComboBox5->setItemIndex(ins.jacket);
        d->ComboBox2->setItemIndex(ins.thickness);
        // With unit 1 the thickness is free text. It is set after the index, because choosing an
        // entry would overwrite the text.
        if (d->RadioGroup1->itemIndex() == 1)
            d->ComboBox2->setText(fpc_shown_number(ins.typedThickness));
        w->Panel16->setCaption(FloatToStr(parse_number(ins.weight)));
        d->Panel9->setCaption(fpc_shown_number(ins.weight));
        // The Tag is set to the opposite first, since the click flips it: for a stored 1 it goes
        // to 0 and comes out as 1. Other values leave the toggle alone.
        if (ins.insulated == 0 || ins.insulated == 1) {
            // The dialog's own toggle sets its caption and what it shows.
            d->SpeedButton2->setTag(ins.insulated == 0 ? 1 : 0);
            d->SpeedButton2Click(d);
        }
        w->Button1->setTag(1);
    } else {
        // Without an insulation part the dialog goes to fixed choices, so nothing of the previous
        // project stays in them: first material, first jacket, unit 0 and the third thickness. The
        // unit again precedes the thickness, whose list it refills.
        d->ComboBox4->setItemIndex(0);
        d->ComboBox5->setItemIndex(0);
        if (d->RadioGroup1->itemIndex() != 0)
            d->RadioGroup1->setItemIndex(0);
        d->ComboBox2->setItemIndex(2);
        w->Button1->setTag(0);
    }
    fpc_apply_project(projektFP1, f.project);
}

bool fpc_inside(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    // Both paths are made absolute and cleaned, so "a/../b" and "b" compare equal. The added slash
    // keeps a neighbour out: "/opt/app" contains "/opt/app/x.fpl" but not "/opt/apple/x.fpl".
    const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

bool fpc_in_program_folder(const QString& path)
{
    // Two folders count as the program's: the one in WERBUNG->Edit1, under which the samples are
    // looked up, and program_folder().
    return (WERBUNG && fpc_inside(path, WERBUNG->Edit1->text())) || fpc_inside(path, program_folder());
}

// Where the save dialog opens: the folder of the module's file, else the
// working path, else the user's documents. Never the program folder: the
// samples lie there, and an installed program's folder is no place for a
// user's files.
QString fpc_save_folder(const FixedPointModule& m)
{
    // A folder qualifies when it exists and lies outside the program folder; the three candidates
    // go through this test in turn and the first to pass is returned.
    auto usable = [](const QString& folder) {
        return !folder.isEmpty() && QFileInfo(folder).isDir() && !fpc_in_program_folder(folder);
    };
    const QString current = fpc_file_name(m);
    if (!current.isEmpty() && usable(QFileInfo(current).absolutePath()))
        return QFileInfo(current).absolutePath();
    if (pfadang && usable(pfadang->Label3->caption()))
        return pfadang->Label3->caption();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (usable(documents))
        return documents;
    return default_working_path();
}

// The one-shot source flags are 0 however a read ends.
struct FpcSourceFlagsReset {
    // Zeroing happens in the destructor, so it also covers early returns and exceptions. A Tag
    // left at 42 would make the next "open" read the sample instead of asking for a file. Null
    // entries are allowed.
    std::vector<TSpeedButton*> buttons;
    ~FpcSourceFlagsReset()
    {
        for (TSpeedButton* b : buttons)
            if (b)
                b->setTag(0);
    }
};

QString fpc_number(double v)
{
    return FloatToStr(v);
}

// "Fehler in der Datei", and the line and the range when the refusal names them.
template <class Record>
QString fpc_refusal_text(const ReadResult<Record>& r)
{
    // Builds up one sentence: the general text, then the line when it is above 0, then the
    // offending value with its limits and unit.
    QString text = lookup_text(422);
    if (r.line > 0)
        text += QStringLiteral(" - ") + lookup_text(1400).arg(r.line);
    if (const std::optional<OutOfRange>& out = r.outOfRange)
        text += QStringLiteral(": ") + lookup_text(1401).arg(fpc_number(out->value), fpc_number(out->range.min),
                                                             fpc_number(out->range.max),
                                                             QString::fromUtf8(out->range.unit));
    return text;
}

// The ending of each kind's files, as its header names it.
QString fpc_ending(FileKind kind)
{
    const QString header = header_line(kind);
    // 10 is the length of "Festpunkt " with its blank, and the next three characters are the
    // ending: "... Festpunkt fpp - Datei" gives "fpp".
    return header.mid(header.indexOf(QStringLiteral("Festpunkt ")) + 10, 3);
}

// Why a file's first line is not this kind's header, when it is not: a
// construction file, another module's project, or no project at all. Empty
// when the header is right (the refusal lies further on).
QString fpc_header_cause(const QByteArray& bytes, FileKind kind)
{
    // 4096 bytes are plenty for the first line, so a large file is not converted whole.
    QString first = QString::fromUtf8(bytes.left(4096));
    if (first.startsWith(QChar(0xFEFF)))
        first.remove(0, 1);
    // Without a line break indexOf gives -1, and left(-1) returns the text whole.
    first = first.left(first.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))));
    if (first == header_line(kind)
        || (kind == FileKind::LBend && first == QStringLiteral("Qxr Hard- und Software Festpunkt fpp - Datei")))
        return {};
    if (construction_file::is_accepted_tag(first.left(4)))
        return lookup_text(1862).arg(fpc_ending(kind));
    for (const FileKind other : {FileKind::LBend, FileKind::UBend, FileKind::Axial, FileKind::Trestle})
        if (other != kind && first == header_line(other))
            return lookup_text(1888).arg(fpc_ending(other), fpc_ending(kind));
    return lookup_text(1889).arg(fpc_ending(kind));
}

// The refusal as the warning shows it: what was found wrong, why a first
// line is wrong, and the file, so the user knows which file and what to do.
template <class Record>
QString fpc_refusal_text(const ReadResult<Record>& r, const QByteArray& bytes, FileKind kind, const QString& path)
{
    QString text = fpc_refusal_text(r);
    if (const QString cause = fpc_header_cause(bytes, kind); !cause.isEmpty())
        text += QLatin1Char('\n') + cause;
    return text + QLatin1Char('\n') + QDir::toNativeSeparators(path);
}

void fpc_refuse(const QString& text)
{
    if (!Warnung)
        return;
    // ShowModal returns when the user has closed the window; the label is emptied afterwards, so
    // the next opening does not start out with this text.
    Warnung->Label1->setCaption(text);
    Warnung->ShowModal();
    Warnung->Label1->setCaption(QString());
}

// The writer writes nothing that the reader would refuse.
template <class Record>
void fpc_check_before_writing(const Record& f)
{
    // Throws before a file is touched: write_fixed_point_file calls fpc_lines, and with it this
    // check, ahead of save_project_file. The message names the value, the limits and the unit.
    if (const std::optional<OutOfRange> out = out_of_range(f))
        throw EConvertError(lookup_text(1402).arg(fpc_number(out->value), fpc_number(out->range.min),
                                                  fpc_number(out->range.max), QString::fromUtf8(out->range.unit)));
}

// The lines the writer writes of a module's project as its window shows
// it; checked, a value the reader would refuse is refused here.
QStringList fpc_lines(FileKind kind, const FixedPointModule& m, bool checked)
{
    // The counterpart of the fpc_apply functions: the controls are read into a record, the record
    // is checked on request, and the file's writer turns it into lines. The change mark works with
    // such lines too, so a control left out here would lose its value on saving and its changes
    // would go unnoticed.
    if (kind == FileKind::LBend || kind == FileKind::UBend) {
        TBendWindow* w = fpc_bend(kind);
        TDF_RL_LBogen* d = fpc_dialog(kind);
        BendFile f;
        // Both digits are written for a bend, such as "10" when CheckBox1 alone is checked.
        // QString around the first character makes + join text.
        f.insulation.flags = QString(w->CheckBox1->checked() ? QLatin1Char('1') : QLatin1Char('0')) +
                             (w->CheckBox2->checked() ? QLatin1Char('1') : QLatin1Char('0'));
        f.insulation.jacket = d->ComboBox5->itemIndex();
        f.insulation.material = d->ComboBox4->itemIndex();
        f.insulation.unit = d->RadioGroup1->itemIndex();
        f.insulation.thickness = d->ComboBox2->itemIndex();
        f.diameter = w->Edit2->text();
        f.wall = w->Edit1->text();
        f.standard = w->Panel13->caption();
        f.legLength = w->Edit13->text();
        f.pipeLength = w->Edit12->text();
        TSpeedButton* buttons[7] = {w->SpeedButton1, w->SpeedButton2, w->SpeedButton3, w->SpeedButton4,
                                    w->SpeedButton5, w->SpeedButton7, w->SpeedButton8};
        // The first pressed button gives the code; with none pressed the code stays empty, and
        // reading it back leaves the buttons alone.
        for (int i = 0; i < 7; ++i)
            if (buttons[i]->down()) {
                f.materialCode = QString::number(i);
                break;
            }
        f.operatingTemperature = w->Edit16->text();
        f.installationTemperature = w->Edit15->text();
        f.materialName = w->Panel20->caption();
        f.modulus = w->Panel23->caption();
        f.expansion = w->Panel24->caption();
        f.allowableStress = w->Panel27->caption();
        f.pipe.seriesCode = series_code_from_index(d->ComboBox1->itemIndex());
        f.pipe.friction = w->Panel53->caption();
        f.pipe.frictionIndex = w->friction_list()->itemIndex();
        f.pipe.weight = w->Panel22->caption();
        f.pipe.medium = d->SpeedButton1->tag();
        f.pipe.density = d->Edit41->text();
        f.project = fpc_project_block(m.project);
        if (checked)
            fpc_check_before_writing(f);
        return bend_file_lines(f, kind);
    } else if (kind == FileKind::Axial) {
        TAxial* w = Axial;
        TDF_RL_LBogen* d = DF_RL_Axial;
        AxialFile f;
        f.insulation.flags = w->CheckBox1->checked() ? QStringLiteral("1") : QStringLiteral("0");
        f.insulation.jacket = d->ComboBox5->itemIndex();
        f.insulation.material = d->ComboBox4->itemIndex();
        f.insulation.unit = d->RadioGroup1->itemIndex();
        f.insulation.thickness = d->ComboBox2->itemIndex();
        f.diameter = w->Edit2->text();
        f.wall = w->Edit1->text();
        f.weight = w->Panel13->caption();
        // Both values are converted by the unit chosen in the list beside them and are empty when
        // the text cannot be converted. A checked write stops there and quotes the text; with both
        // unreadable it names the spring rate.
        const std::optional<double> spring = spring_rate_kn_per_mm(w->Edit13->text(), w->ComboBox2->itemIndex());
        const std::optional<double> bellows = bellows_area_mm2(w->Edit4->text(), w->ComboBox3->itemIndex());
        if ((!spring || !bellows) && checked)
            throw EConvertError(QStringLiteral("'%1' ").arg(!spring ? w->Edit13->text() : w->Edit4->text()) +
                                lookup_text(422));
        // Unchecked (for the change mark), what stands in the fields counts.
        f.springRate = spring.value_or(0.0);
        f.bellowsArea = bellows.value_or(0.0);
        f.pipeLength = w->Edit12->text();
        f.materialCode = w->SpeedButton1->down() ? QStringLiteral("0")
                         : w->SpeedButton2->down() ? QStringLiteral("1")
                                                   : QString();
        f.operatingTemperature = w->Edit16->text();
        f.installationTemperature = w->Edit15->text();
        f.materialName = w->Panel20->caption();
        f.expansion = w->Panel24->caption();
        f.pressure = w->Edit3->text();
        f.pipe.seriesCode = series_code_from_index(d->ComboBox1->itemIndex());
        f.pipe.friction = w->Panel53->caption();
        f.pipe.frictionIndex = w->ComboBox7->itemIndex();
        f.pipe.weight = w->Panel13->caption();
        f.pipe.medium = d->SpeedButton1->tag();
        f.pipe.density = d->Edit41->text();
        f.specialSupport = w->CheckBox3->checked() ? QStringLiteral("1") : QStringLiteral("0");
        f.allowableStress = w->Panel21->caption();
        f.project = fpc_project_block(projektaxial1);
        if (checked)
            fpc_check_before_writing(f);
        QStringList lines = axial_file_lines(f);
        // Unreadable entries count as 0.0 above, so two different ones would give the same lines;
        // their raw texts are appended to tell them apart for the change mark. A checked write has
        // thrown before this point.
        if (!spring || !bellows)
            lines << w->Edit13->text() << w->Edit4->text();
        return lines;
    } else {
        TFestp_01* w = Festp_01;
        TDF_RL_LBogen* d = DF_RL_FPunkt;
        TrestleFile f;
        f.insulationFlag = w->Edit9->isEnabled() ? QStringLiteral("1") : QStringLiteral("0");
        f.diameter = w->Edit2->text();
        f.force = w->Edit1->text();
        f.wall = w->Edit3->text();
        f.span = w->Edit4->text();
        f.distance = w->Edit5->text();
        f.trestleType = w->RadioGroup1->itemIndex();
        f.seriesCode = series_code_from_index(d->ComboBox1->itemIndex());
        f.specialSupport = w->CheckBox3->checked() ? QStringLiteral("1") : QStringLiteral("0");
        f.insulation.present = true;
        f.insulation.unit = d->RadioGroup1->itemIndex();
        f.insulation.material = d->ComboBox4->itemIndex();
        f.insulation.jacket = d->ComboBox5->itemIndex();
        f.insulation.thickness = d->ComboBox2->itemIndex();
        // Index and text are both kept: with unit 1 the text is what reading puts back.
        f.insulation.typedThickness = d->ComboBox2->text();
        f.insulation.weight = d->Panel9->caption();
        f.insulation.insulated = d->SpeedButton2->tag();
        f.project = fpc_project_block(projektFP1);
        if (checked)
            fpc_check_before_writing(f);
        return trestle_file_lines(f);
    }

}

}  // namespace

TSpeedButton* TZelPlan::fixed_point_source_flag(int module) const
{
    // Listed by module number. The result is null for a number outside 0 to 3 and when no button
    // of that name is found, so callers test it. The const_cast is needed because the search takes
    // a non-const root.
    const char* names[] = {"SpeedButton42", "SpeedButton43", "SpeedButton44", "SpeedButton45"};
    if (module < 0 || module > 3)
        return nullptr;
    return find_named_as<TSpeedButton>(const_cast<TZelPlan*>(this), QString::fromLatin1(names[module]));
}

// ----------------------------------------------------------------- starting

void TZelPlan::start_fixed_point(int module)
{
    // The tables here are indexed by the module number: 0 L-bend, 1 U-bend, 2 axial compensator, 3
    // trestle. FileKind(module) elsewhere relies on the same order. A caller must pass 0 to 3.
    TForm* windows[] = {LBogen, UBogen, Axial, Festp_01};
    TMainMenu* menus[] = {LBogenMenu, UBogenMenu, AxialMenu, FestpMenu};
    void (*translations[])() = {translate_lbend_menu, translate_ubend_menu, translate_axial_menu,
                                translate_trestle_menu};
    Tprojektstatik* headers[] = {projektLBogen1, projektUBogen, projektaxial1, projektFP1};
    // The take-over marks: the trestle takes its force from the module
    // started last among the other three.
    if (module < 3) {
        // One window gets Tag 1 and the other two 0. Starting the trestle skips this, so the mark
        // of the module it takes its force from survives.
        TForm* marked[] = {LBogen, UBogen, Axial};
        for (int i = 0; i < 3; ++i)
            if (marked[i])
                marked[i]->setTag(i == module ? 1 : 0);
    }
    if (module == 0 && LBogen) {
        LBogen->Panel34->setCaption(lookup_text(91));
        LBogen->CheckBox2->setVisible(true);
        LBogen->CheckBox2Click(this);
        LBogen->Memo1->setVisible(true);
    }
    if (module == 1 && UBogen) {
        UBogen->Panel34->setCaption(lookup_text(92));
        UBogen->CheckBox2->setVisible(false);
        UBogen->Memo1->setVisible(false);
        UBogen->Label15->setCaption(QStringLiteral("L/2 ="));
    }
    start_fixed_point_module(windows[module], menus[module], translations[module], headers[module]);
    // The printouts' sender lines follow the header template as well.
    if (druckoption) {
        try {
            TStringList sender;
            sender.LoadFromFile(Tprojektstatik::sender_template_path());
            druckoption->Memo2->lines().Assign(sender);
        } catch (const EInOutError&) {
            // Without a template the sender lines stay as they were.
        }
    }
    if (module == 0 && LBogen)
        LBogen->Edit2Change(this);
    if (module == 1 && UBogen)
        UBogen->Edit2Change(this);
    // Comes after the window has been started and calculated, so the state kept for "Neu" is the
    // finished one.
    take_fresh_fixed_point_face(module);
    change_mark::fixed_point_started_once(module);
}

// ---------------------------------------------------------------------- New

namespace {

// What a module and its pipe dialog show when the module is first started:
// the state "Neu" brings back, so that nothing of the previous project (its
// insulation, temperatures, material, friction, the dialog's choices that
// the writer saves) stays beside the emptied fields. Captions of the
// window's own labels are left out: they follow the language.
struct FpcFreshFace {
    struct Entry {
        TControl* control = nullptr;
        QString text;
        int index = 0;
        int tag = 0;
        bool on = false;
        bool enabled = true;
        bool hidden = false;
        // Set where the text is a caption that fpc_put_face restores; the window's own speed
        // buttons leave it false and keep their current caption.
        bool caption = false;
    };
    std::vector<Entry> entries;
    TStringGrid* grid = nullptr;
    int gridRow = 0;
    bool taken = false;
};

// One face per module number, filled at its first start and kept while the program runs.
FpcFreshFace fpc_faces[4];

// The panels and labels that show project data (the rest are captions).
QStringList fpc_data_captions(FileKind kind)
{
    // The names are matched against objectName in fpc_take_face. A new panel with project data has
    // to be added here, or its old value survives "Neu" unless new_fixed_point clears it.
    switch (kind) {
    case FileKind::LBend:
    case FileKind::UBend:
        return {QStringLiteral("Panel13"), QStringLiteral("Panel20"), QStringLiteral("Panel22"), QStringLiteral("Panel23"),
                QStringLiteral("Panel24"), QStringLiteral("Panel27"), QStringLiteral("Panel53"), QStringLiteral("Panel36"),
                QStringLiteral("Label32"), QStringLiteral("Panel52"), QStringLiteral("Panel54")};
    case FileKind::Axial:
        return {QStringLiteral("Panel13"), QStringLiteral("Panel20"), QStringLiteral("Panel21"), QStringLiteral("Panel24"),
                QStringLiteral("Panel53"), QStringLiteral("Panel36"), QStringLiteral("Label32"), QStringLiteral("Panel52"),
                QStringLiteral("Panel54")};
    case FileKind::Trestle:
        return {QStringLiteral("Panel11"), QStringLiteral("Panel12"), QStringLiteral("Panel16"), QStringLiteral("Panel18"),
                QStringLiteral("Panel19"), QStringLiteral("Panel86"), QStringLiteral("Panel89"), QStringLiteral("Panel91")};
    }
    return {};
}

// Records the controls below the window and its dialog. The kind of control decides what is kept,
// in the order of the tests; one that fits none of them is left out of the face, and a plain
// button is kept for its Tag, enabled state and visibility.
void fpc_take_face(FpcFreshFace& face, TForm* window, TDF_RL_LBogen* dialog, FileKind kind)
{
    const QStringList captions = fpc_data_captions(kind);
    const auto take = [&](QWidget* root, bool ofDialog) {
        for (TControl* c : controls_below<TControl>(root)) {
            FpcFreshFace::Entry e;
            e.control = c;
            e.enabled = c->isEnabled();
            // isHidden, not isVisible: in a window that is closed a control is not visible
            // although nobody hid it.
            e.hidden = c->isHidden();
            e.tag = c->tag();
            if (auto* edit = dynamic_cast<TEdit*>(c)) {
                e.text = edit->text();
            } else if (auto* box = dynamic_cast<TCheckBox*>(c)) {
                e.on = box->checked();
            } else if (auto* b = dynamic_cast<TSpeedButton*>(c)) {
                e.on = b->down();
                // The dialog's insulation toggle names its state.
                e.caption = ofDialog;
                e.text = b->caption();
            } else if (auto* list = dynamic_cast<TComboBox*>(c)) {
                e.index = list->itemIndex();
                e.text = list->text();
            } else if (auto* group = dynamic_cast<TRadioGroup*>(c)) {
                e.index = group->itemIndex();
            } else if (ofDialog ? c->objectName() == QLatin1String("Panel9") : captions.contains(c->objectName())) {
                // The dialog's Panel9 holds the weight per metre of its pipe.
                e.caption = true;
                e.text = c->caption();
            } else if (!dynamic_cast<TButton*>(c)) {
                continue;
            }
            face.entries.push_back(e);
        }
    };
    take(window, false);
    if (dialog) {
        take(dialog, true);
        face.grid = dialog->StringGrid1;
        face.gridRow = dialog->StringGrid1->row();
    }
    face.taken = true;
}

// Puts the face back without running the controls' events: the module's
// own recalculation runs once afterwards.
void fpc_put_face(const FpcFreshFace& face)
{
    // A radio group first and with its event: the dialog's unit refills the
    // list of thicknesses whose choice is put back below.
    for (const FpcFreshFace::Entry& e : face.entries)
        if (auto* group = dynamic_cast<TRadioGroup*>(e.control); group && group->itemIndex() != e.index)
            group->setItemIndex(e.index);
    for (const FpcFreshFace::Entry& e : face.entries) {
        TControl* c = e.control;
        if (dynamic_cast<TRadioGroup*>(c)) {
            c->setTag(e.tag);
            c->setEnabled(e.enabled);
            c->setVisible(!e.hidden);
            continue;
        }
        // Changing a box or button may run its click handler, which would calculate with a face
        // half put back. The handler is taken off and set again once the value stands.
        const TNotifyEvent click = c->OnClick;
        c->OnClick = nullptr;
        if (auto* edit = dynamic_cast<TEdit*>(c)) {
            const TNotifyEvent change = edit->OnChange;
            edit->OnChange = nullptr;
            edit->setText(e.text);
            edit->OnChange = change;
        } else if (auto* box = dynamic_cast<TCheckBox*>(c)) {
            box->setChecked(e.on);
        } else if (auto* b = dynamic_cast<TSpeedButton*>(c)) {
            // Within a group, pressing one button releases the others, so a grouped button that
            // was up gets no call here; a button outside a group is released by hand.
            if (e.on)
                b->setDown(true);
            else if (b->groupIndex() == 0)
                b->setDown(false);
            if (e.caption)
                b->setCaption(e.text);
        } else if (auto* list = dynamic_cast<TComboBox*>(c)) {
            list->setItemIndex(e.index);
            if (e.index < 0)
                list->setText(e.text);
        } else if (e.caption) {
            c->setCaption(e.text);
        }
        c->OnClick = click;
        c->setTag(e.tag);
        c->setEnabled(e.enabled);
        // Edit fields and speed buttons keep the visibility they have now; the rest return to the
        // recorded one.
        if (!dynamic_cast<TEdit*>(c) && !dynamic_cast<TSpeedButton*>(c))
            c->setVisible(!e.hidden);
    }
    // The grid may hold another series by now, with fewer rows than the kept row number needs.
    if (face.grid && face.gridRow < face.grid->rowCount())
        face.grid->setRow(face.gridRow);
}

}  // namespace

void TZelPlan::take_fresh_fixed_point_face(int module)
{
    // Later starts show the user's project, so the first call alone fills the face. The kind picks
    // the dialog and captions that belong to the window.
    FpcFreshFace& face = fpc_faces[module];
    if (face.taken)
        return;
    const FileKind kind = FileKind(module);
    TForm* windows[] = {LBogen, UBogen, Axial, Festp_01};
    fpc_take_face(face, windows[module], fpc_dialog(kind), kind);
}


// A fixed-point project is no construction: the question asks to save the
// changes, under the module's title.
bool TZelPlan::ask_to_save_fixed_point(int module)
{
    // The result tells the caller whether it may replace the project: true when nothing changed,
    // when the user declined to save or when saving worked; false when the question was cancelled
    // or the project is still unsaved.
    if (!change_mark::fixed_point_changed(module))
        return true;
    const FixedPointModule m = fpc_module(FileKind(module));
    const int answer =
        Application->MessageBox(lookup_text(562), fpc_title_text(m.kind), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDNO)
        return true;
    if (answer != IDYES)
        return false;
    try {
        write_fixed_point_file(module, false);
    } catch (const std::exception& e) {
        // Not saved: said, and the project stays with its window.
        Application->ShowException(&e);
        return false;
    }
    // A save that was cancelled or failed leaves the project changed.
    return !change_mark::fixed_point_changed(module);
}

// Empties a module in a fixed order: the user is asked, the first-start face is put back, the
// entries are cleared, and the results follow. Then come the file name, the project data and the
// sender lines. The change mark is set last, so the empty project becomes the state later changes
// are measured against. The module must have been started once; an untaken face puts nothing back.
void TZelPlan::new_fixed_point(int module)
{
    if (!ask_to_save_fixed_point(module))
        return;
    const FileKind kind = FileKind(module);
    const FixedPointModule m = fpc_module(kind);
    // First everything back as the module started; then the steps of "Neu"
    // itself, whose change events recalculate what the window shows.
    fpc_put_face(fpc_faces[module]);
    if (kind == FileKind::LBend || kind == FileKind::UBend) {
        TBendWindow* w = fpc_bend(kind);
        for (TEdit* e : {w->Edit1, w->Edit2, w->Edit12, w->Edit13})
            e->setText(QString());
        w->Panel34->setCaption(fpc_title_text(kind));
        w->show_no_pipe();
        if (kind == FileKind::LBend)
            w->CheckBox2->setChecked(false);
        // A field that was empty already ran no change event: the results
        // follow the new project here.
        w->Edit2Change(this);
        w->PaintBox1->Invalidate();
    } else if (kind == FileKind::Axial) {
        TAxial* w = Axial;
        for (TEdit* e : {w->Edit1, w->Edit2, w->Edit3, w->Edit4, w->Edit12, w->Edit13, w->Edit15, w->Edit16})
            e->setText(QString());
        w->Panel34->setCaption(fpc_title_text(kind));
        w->CheckBox3->setChecked(false);
        w->show_no_pipe();
        // This prompt stands in for the pipe until there is one; fpc_apply_axial removes it when a
        // file brings a diameter.
        w->Panel5->setCaption(lookup_text(401) + QStringLiteral(" >>>"));
        w->PaintBox1->Invalidate();
        w->Edit2Change(this);
    } else {
        TFestp_01* w = Festp_01;
        for (TEdit* e : {w->Edit1, w->Edit2, w->Edit3, w->Edit4, w->Edit5})
            e->setText(QString());
        w->Panel34->setCaption(fpc_title_text(kind));
        w->Panel18->setCaption(QString());
        // The enabled fields mean "insulated" to the writer, so a new trestle starts out
        // insulated.
        for (TEdit* e : {w->Edit9, w->Edit6, w->Edit7})
            e->setEnabled(true);
        w->CheckBox3->setChecked(false);
        w->forget_taken_over_pipe();
    }
    // Forgetting the path makes the next save ask for a name, so the old file is not overwritten
    // with the new project.
    m.status->Panels(2)->setText(QString());
    if (kind == FileKind::Trestle)
        Festp_01->Edit1Exit(this);
    // Emptying the inputs ran their change handlers, which mark the module
    // changed; a new project holds nothing to offer for saving yet.
    m.status->Panels(0)->setText(QString());
    Tprojektstatik* p = m.project;
    for (TEdit* e : {p->Edit1a, p->Edit1, p->Edit2})
        e->setText(QString());
    for (TMemo* memo : {p->Memo10, p->Memo12, p->Memo13, p->Memo7})
        memo->lines().Clear();
    if (kind == FileKind::LBend || kind == FileKind::UBend) {
        p->Memo6->lines().Clear();
        p->Memo5->lines().Clear();
    }
    p->Panel1->setCaption(QString());
    TStringList sender;
    sender.LoadFromFile(Tprojektstatik::sender_template_path());
    if (druckoption)
        druckoption->Memo2->lines().Assign(sender);
    // Memo1a holds the sender, so it gets the template's lines instead of being emptied with the
    // other memos.
    p->Memo1a->lines().Assign(sender);
    change_mark::fixed_point_started(module);
}

// ------------------------------------------------------------------ writing

void TZelPlan::write_fixed_point_file(int module, bool saveAs)
{
    // Saves in three stages: find the target, build and check the lines, write them. Path, title
    // and change mark are touched after the write has succeeded, so a refused value or a failed
    // write leaves the project marked as changed under its old path. Failures leave as exceptions;
    // a cancelled dialog just returns.
    const FileKind kind = FileKind(module);
    const FixedPointModule m = fpc_module(kind);
    TMenuItem* saveAsItem = find_named_as<TMenuItem>(this, QString::fromLatin1(m.saveAsItem));
    QString target = fpc_file_name(m);
    // A sample's file lies in the program folder, which is never written.
    const bool asking = target.isEmpty() || saveAs || (saveAsItem && saveAsItem->tag() == 1) ||
                        fpc_in_program_folder(target);
    // Four cases lead here: no file yet, "save as", the menu item's Tag 1, and a path in the
    // program folder, as after opening a sample.
    if (asking) {
        fpc_dialog_words(m, saveAs);
        if (m.save)
            m.save->InitialDir = fpc_save_folder(m);
        if (!m.save || !m.save->Execute())
            return;
        target = m.save->FileName;
    }

    const QStringList lines = fpc_lines(kind, m, true);
    // An empty text means success; otherwise it is the reason, which goes into the message and
    // along with the exception.
    const QString why = save_project_file(target, encode_lines(lines));
    if (!why.isEmpty())
        throw EInOutError(not_saved_message(target, why), why);
    m.status->Panels(2)->setText(target);
    m.status->Panels(0)->setText(QString());
    m.title->setCaption(fpc_title_text(kind) + QStringLiteral(" (") + target + QStringLiteral(")"));
    m.project->Panel1->setCaption(target);
    // The lines just written are passed on rather than built again, so the mark compares with what
    // the file holds.
    change_mark::fixed_point_saved(module, lines);
}

void TZelPlan::save_fixed_point_as(int module)
{
    const FixedPointModule m = fpc_module(FileKind(module));
    TMenuItem* item = find_named_as<TMenuItem>(this, QString::fromLatin1(m.saveAsItem));
    if (m.save) {
        const bool preset = !Einstellungen || Einstellungen->CheckBox15->checked();
        m.save->FileName = preset ? proposed_file_name(m.project->Edit1->text(), Panel3->caption(),
                                                       QString::fromLatin1(m.marker), m.project->Edit2->text())
                                  : QString();
    }
    if (item)
        item->setTag(1);
    // Returns the Tag to 0 when the method is left, also by an exception or a cancelled dialog;
    // otherwise a later plain save would keep asking for a name.
    struct Reset {
        TMenuItem* item;
        ~Reset()
        {
            if (item)
                item->setTag(0);
        }
    } reset{item};
    write_fixed_point_file(module, true);
}

// ------------------------------------------------------------------ reading

void TZelPlan::read_fixed_point_file(int module)
{
    // Reads a project in one of three ways, chosen by the Tag on a source button: the command
    // line's path, the sample, or a file picked in the dialog. The file is then read, checked as a
    // whole and applied to the window. Until then a return leaves the project as it is.
    const FileKind kind = FileKind(module);
    const FixedPointModule m = fpc_module(kind);
    TSpeedButton* source = fixed_point_source_flag(module);
    TSpeedButton* lbendSource = fixed_point_source_flag(0);
    // The bends share the command-line flag on the L-bend's button.
    FpcSourceFlagsReset reset{{source, module <= 1 ? lbendSource : nullptr}};
    const int flag = source ? source->tag() : 0;
    // 420 asks for either bend, 440 for the axial compensator and 450 for the trestle, as
    // read_command_line_fixed_point sets them.
    const bool commandLine = (module <= 1 && lbendSource && lbendSource->tag() == 420) ||
                             (module == 2 && flag == 440) || (module == 3 && flag == 450);

    QString path;
    if (commandLine) {
        path = pfad_dat->text();
    } else if (flag == m.sampleTag) {
        path = WERBUNG->Edit1->text() + QLatin1Char('/') + QString::fromLatin1(m.sample);
    } else if (flag != 0) {
        return;
    } else {
        // The dialog way asks here; for a sample, open_fixed_point_sample has asked before it set
        // the Tag.
        if (!ask_to_save_fixed_point(module))
            return;
        fpc_dialog_words(m, false);
        if (m.open && pfadang)
            m.open->InitialDir = pfadang->Label3->caption();
        if (!m.open || !m.open->Execute()) {
            // Nothing read: the module shows its current file again.
            if (kind == FileKind::LBend || kind == FileKind::UBend) {
                fpc_bend(kind)->Edit2Change(this);
                m.title->setCaption(fpc_title_text(kind) + QStringLiteral("  (") + fpc_file_name(m) +
                                    QStringLiteral(")"));
            } else if (kind == FileKind::Axial) {
                m.status->Panels(0)->setText(QString());
                Axial->Edit2Change(this);
                m.title->setCaption(fpc_title_text(kind) + QStringLiteral(" (") + fpc_file_name(m) +
                                    QStringLiteral(")"));
            } else {
                m.status->Panels(0)->setText(QString());
                m.title->setCaption(fpc_title_text(kind) + QStringLiteral(" (") + fpc_file_name(m) +
                                    QStringLiteral(")"));
            }
            return;
        }
        path = m.open->FileName;
    }

    // What killed saves of the user's file left beside it goes now.
    if (flag != m.sampleTag)
        remove_stale_temporaries(path);
    QFile file(path);
    // A folder is recognised beforehand and reported with the system's text for EISDIR; otherwise
    // errno is read straight after the failed open, before another call can change it.
    const bool folder = QFileInfo(path).isDir();
    if (folder || !file.open(QIODevice::ReadOnly)) {
        // Said whole, as a failed save is: the file, the reason in the
        // interface language, and that the window keeps what it shows.
        const QString reason = folder ? system_failure_text(EISDIR) : file_failure_text(file, errno, false);
        Application->MessageBox(lookup_text(1341).arg(QDir::toNativeSeparators(path), reason), lookup_text(284),
                                MB_OK | MB_ICONWARNING);
        return;
    }
    // A prefix of a larger file would be read as if it were the whole file.
    if (file.size() > kMaxProjectFileBytes) {
        fpc_refuse(lookup_text(1403).arg(path).arg(kMaxProjectFileBytes / (1024 * 1024)));
        return;
    }
    const QByteArray bytes = file.readAll();

    // The file is checked whole before anything of it is applied.
    std::optional<BendFile> bend;
    std::optional<AxialFile> axial;
    std::optional<TrestleFile> trestle;
    QString refusal;
    if (kind == FileKind::LBend || kind == FileKind::UBend) {
        auto r = read_bend_file(bytes, kind);
        bend = r.record, refusal = r.ok() ? QString() : fpc_refusal_text(r, bytes, kind, path);
    } else if (kind == FileKind::Axial) {
        auto r = read_axial_file(bytes);
        axial = r.record, refusal = r.ok() ? QString() : fpc_refusal_text(r, bytes, kind, path);
    } else {
        auto r = read_trestle_file(bytes);
        trestle = r.record, refusal = r.ok() ? QString() : fpc_refusal_text(r, bytes, kind, path);
    }
    // A refusal text holds at least the line with the path, so an empty one means the record was
    // read and may be dereferenced below.
    if (!refusal.isEmpty()) {
        fpc_refuse(refusal);
        return;
    }

    TSpeedButton* starts[] = {SpeedButton33, SpeedButton1, SpeedButton3, SpeedButton8};
    if (kind == FileKind::LBend || kind == FileKind::UBend) {
        // The button goes down first; the U-bend's sketch, for one, is drawn only while
        // SpeedButton1 is down.
        starts[module]->setDown(true);
        start_fixed_point(module);
        fpc_apply_bend(kind, *bend);
        // The thickness is chosen again after the series and the grid row, so that the file's
        // choice stands whatever their handlers did to the list.
        fpc_dialog(kind)->ComboBox2->setItemIndex(bend->insulation.thickness);
        m.status->Panels(2)->setText(path);
        fpc_bend(kind)->Edit2Change(this);
        m.title->setCaption(fpc_title_text(kind) + QStringLiteral("  (") + path + QStringLiteral(")"));
    } else if (kind == FileKind::Axial) {
        fpc_apply_axial(*axial);
        DF_RL_Axial->ComboBox2->setItemIndex(axial->insulation.thickness);
        m.status->Panels(2)->setText(path);
        m.status->Panels(0)->setText(QString());
        Axial->Edit2Change(this);
        m.title->setCaption(fpc_title_text(kind) + QStringLiteral(" (") + path + QStringLiteral(")"));
    } else {
        fpc_apply_trestle(*trestle);
        Festp_01->Edit1Exit(this);
        Festp_01->Button1Click(this);
        DF_RL_FPunkt->Close();
        // The take-over proposes a span; the file's own span is put back.
        Festp_01->Edit4->setTag(0);
        // With the Tag cleared, the file's span is written over the proposed one, and Edit1Exit
        // calculates again with it.
        Festp_01->Edit4->setText(trestle->span);
        Festp_01->Edit1Exit(this);
        m.status->Panels(2)->setText(path);
        m.status->Panels(0)->setText(QString());
        m.title->setCaption(fpc_title_text(kind) + QStringLiteral(" (") + path + QStringLiteral(")"));
    }
    // A file keeps the words of the language it was saved in: the program's
    // own words on it (material, insulation, jacket, series, friction) are
    // shown in the language in use, as a language switch shows them.
    TForm* const windows[] = {LBogen, UBogen, Axial, Festp_01};
    translate_fixed_point_window(windows[module]);
    m.project->Panel1->setCaption(path);
    // Last, so that the translated window with the file's values is the unchanged state.
    change_mark::fixed_point_started(module);
}

void TZelPlan::open_fixed_point_sample(int module)
{
    TSpeedButton* flag = fixed_point_source_flag(module);
    if (!flag)
        return;
    // The sample replaces the module's work: unsaved work is offered for saving first.
    if (!ask_to_save_fixed_point(module))
        return;
    // Set after the question, so a cancelled one leaves no Tag behind. 42 + module is what the
    // read compares with sampleTag, such as 44 for the axial compensator.
    flag->setTag(42 + module);
    FpcSourceFlagsReset reset{{flag}};
    PageControl1->setActivePageIndex(TabSheet2->pageIndex());
    TSpeedButton* starts[] = {SpeedButton33, SpeedButton1, SpeedButton3, SpeedButton8};
    starts[module]->setDown(true);
    // The module is started before the read, which for the axial compensator and the trestle does
    // not start it.
    start_fixed_point(module);
    read_fixed_point_file(module);
}

void TZelPlan::read_command_line_fixed_point(int module)
{
    // Both bends put 420 on the L-bend's button, and the module number alone tells them apart. The
    // path itself comes from pfad_dat.
    const int tags[] = {420, 420, 440, 450};
    if (TSpeedButton* flag = fixed_point_source_flag(module <= 1 ? 0 : module))
        flag->setTag(tags[module]);
    read_fixed_point_file(module);
}

// ---------------------------------------------------------- menu handlers

void TZelPlan::Speichern3Click(TObject*) { write_fixed_point_file(0, false); }
void TZelPlan::Speichernunter3Click(TObject*) { save_fixed_point_as(0); }
void TZelPlan::ffnen1Click(TObject*) { read_fixed_point_file(0); }
void TZelPlan::speichern_UClick(TObject*) { write_fixed_point_file(1, false); }
void TZelPlan::spunter_UClick(TObject*) { save_fixed_point_as(1); }
void TZelPlan::offnen_UClick(TObject*) { read_fixed_point_file(1); }
void TZelPlan::SpeichernaxialClick(TObject*) { write_fixed_point_file(2, false); }
void TZelPlan::SpeichernaxialunterClick(TObject*) { save_fixed_point_as(2); }
void TZelPlan::ffnen4Click(TObject*) { read_fixed_point_file(2); }
void TZelPlan::SpeichernFPClick(TObject*) { write_fixed_point_file(3, false); }
void TZelPlan::SpeichernunterFPClick(TObject*) { save_fixed_point_as(3); }
void TZelPlan::ffnen5Click(TObject*) { read_fixed_point_file(3); }
void TZelPlan::Neu4Click(TObject*) { new_fixed_point(0); }
void TZelPlan::Neu_UClick(TObject*) { new_fixed_point(1); }
void TZelPlan::Neu5Click(TObject*) { new_fixed_point(2); }
void TZelPlan::Neu6Click(TObject*) { new_fixed_point(3); }

void TZelPlan::Beenden6Click(TObject* Sender)
{
    // One handler for the exit items of the L-bend and the U-bend menu.
    TMenuItem* uItem = find_named_as<TMenuItem>(this, QStringLiteral("MenuItem11"));
    // A sender other than the U-bend's item, null included, closes the L-bend.
    TForm* w = Sender && Sender == uItem ? static_cast<TForm*>(UBogen) : static_cast<TForm*>(LBogen);
    if (w)
        w->Close();
    // The module left, the menu row is the start page's again: the module's
    // own "Beenden" would only close the closed window once more.
    if (w && !w->isVisible())
        ToolBar1->setMenu(MainMenu1);
}

void TZelPlan::beenden7Click(TObject*)
{
    if (!Axial)
        return;
    Axial->Close();
    // A window that is still open after Close keeps its own menu.
    if (!Axial->isVisible())
        ToolBar1->setMenu(MainMenu1);
}

void TZelPlan::Bearbeiten4Click(TObject*)
{
    // Shared by both bend menus: the start button that is down tells which project data to show.
    if (SpeedButton33->down() && projektLBogen1)
        projektLBogen1->ShowModal();
    else if (SpeedButton1->down() && projektUBogen)
        projektUBogen->ShowModal();
}

void TZelPlan::Bearbeiten5Click(TObject*)
{
    if (projektaxial1)
        projektaxial1->ShowModal();
}

void TZelPlan::Bearbeiten6Click(TObject*)
{
    if (projektFP1)
        projektFP1->ShowModal();
}

void TZelPlan::HilfeF11Click(TObject*) { Hilfe6Click(this); }
void TZelPlan::HilfeF12Click(TObject*) { Hilfe6Click(this); }

void TZelPlan::SpeedButton47Click(TObject*) { open_fixed_point_sample(0); }
void TZelPlan::SpeedButton48Click(TObject*) { open_fixed_point_sample(1); }
void TZelPlan::SpeedButton49Click(TObject*) { open_fixed_point_sample(2); }
void TZelPlan::SpeedButton50Click(TObject*) { open_fixed_point_sample(3); }

void TZelPlan::bind_fixed_point_commands()
{
    // Pairs item names with handlers. Two items can share one: MenuItem11 and MenuItem13 of the
    // U-bend menu use the handlers of Beenden6 and Bearbeiten4. A name without a menu item is
    // skipped.
    const struct {
        const char* item;
        void (TZelPlan::*handler)(TObject*);
    } bindings[] = {
        {"Neu4", &TZelPlan::Neu4Click},
        {"ffnen1", &TZelPlan::ffnen1Click},
        {"Speichern3", &TZelPlan::Speichern3Click},
        {"Speichernunter3", &TZelPlan::Speichernunter3Click},
        {"Beenden6", &TZelPlan::Beenden6Click},
        {"Bearbeiten4", &TZelPlan::Bearbeiten4Click},
        {"Neu_U", &TZelPlan::Neu_UClick},
        {"offnen_U", &TZelPlan::offnen_UClick},
        {"speichern_U", &TZelPlan::speichern_UClick},
        {"spunter_U", &TZelPlan::spunter_UClick},
        {"MenuItem11", &TZelPlan::Beenden6Click},
        {"MenuItem13", &TZelPlan::Bearbeiten4Click},
        {"Neu5", &TZelPlan::Neu5Click},
        {"ffnen4", &TZelPlan::ffnen4Click},
        {"Speichernaxial", &TZelPlan::SpeichernaxialClick},
        {"Speichernaxialunter", &TZelPlan::SpeichernaxialunterClick},
        {"beenden7", &TZelPlan::beenden7Click},
        {"Bearbeiten5", &TZelPlan::Bearbeiten5Click},
        {"HilfeF11", &TZelPlan::HilfeF11Click},
        {"Neu6", &TZelPlan::Neu6Click},
        {"ffnen5", &TZelPlan::ffnen5Click},
        {"SpeichernFP", &TZelPlan::SpeichernFPClick},
        {"SpeichernunterFP", &TZelPlan::SpeichernunterFPClick},
        {"Bearbeiten6", &TZelPlan::Bearbeiten6Click},
        {"HilfeF12", &TZelPlan::HilfeF12Click},
    };
    for (const auto& b : bindings)
        if (TMenuItem* item = find_named_as<TMenuItem>(this, QString::fromLatin1(b.item))) {
            // Copied because the lambda outlives the table, which ends with this method.
            auto handler = b.handler;
            item->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
        }
}

// Lines of the project as it stands, without the range check, so that a half-typed or excessive
// value yields lines instead of that check's exception.
QStringList fixed_point_project_lines(int module)
{
    const FileKind kind = FileKind(module);
    return fpc_lines(kind, fpc_module(kind), false);
}
