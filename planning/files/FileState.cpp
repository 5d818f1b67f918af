/*
 * Turns the state of the windows and the element table into a ConstructionFile for saving, and
 * answers where the program's lists, samples and saves live. gather_construction reads the windows
 * one after another, and a window that is missing leaves its part of the model at the default.
 * select_rail_article works the other way: during opening it fills a freshly written row from the
 * catalogue. The path functions know the installation by two names, program_folder() and the text
 * held in WERBUNG. Lists are written to the per-user folder alone; the installation's copy of the
 * recent list is a fallback for reading.
 */
#include "FileState.h"

#include "FileRules.h"

#include <QFileInfo>

#include "ADODB.h"
#include "Anschrift.h"
#include "Bslfu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Files.h"
#include "PaintControls.h"
#include "Folders.h"
#include "FoundationRoutines.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"

#include <QFileInfo>
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "pfadang.h"
#include "projektstatik.h"
#include "zelmorbild.h"

#include <utility>

#include <QFileInfo>

namespace construction_files {

using namespace construction_file;

namespace {

QStringList memo_lines(const TMemo* memo)
{
    return memo ? memo->lines().list() : QStringList();
}

// Working files of the program live in the per-user folder only.
QString working_file(const QString& relative)
{
    return user_file(QString(), relative, UserFileAccess::Write);
}

// The edit's text wins while WERBUNG exists, so the result can differ from program_folder();
// in_program_folder tests both for that reason.
QString program_folder_text()
{
    return WERBUNG ? WERBUNG->Edit1->text() : program_folder();
}

}  // namespace

// The tag is worked out first, then the header fields, the rows and the picture. Nothing here
// reports a missing window or an inactive query: the caller gets a model with those parts left at
// their defaults.
ConstructionFile gather_construction(bool withElements)
{
    ConstructionFile f;
    KindState kind;
    // && binds before ?:, so without a main window the edition is Standard.
    kind.edition = ZelPlan && ZelPlan->SB_4C->down() ? Edition::Customer : Edition::Standard;
    if (konstruktionsauswahl) {
        kind.portalCeiling = konstruktionsauswahl->SP_UP_DE->down();
        kind.portalFloor = konstruktionsauswahl->SP_UP_FB->down();
        kind.pipeClamp = konstruktionsauswahl->SP_RS_DE->down();
    }
    if (matrix4C) {
        kind.ceilingAnchors = matrix4C->DE_AN_Pontix->down();
        kind.customerWall = matrix4C->LW_PontixC->down();
        kind.customerWallToWall = matrix4C->LRW_PontixC->down();
        kind.customerCeiling = matrix4C->Decke_PontixC->down();
        kind.customerBearings = matrix4C->Lager_PontixC->down();
    }
    // Comes after all the switches are read, since the tag is derived from the whole of kind.
    f.tag = kind_tag(kind);

    if (projektstatik) {
        f.projectName = projektstatik->Edit1a->text();
        f.projectNumber = projektstatik->Edit1->text();
        f.assembly = projektstatik->Edit2->text();
        // The order counts: restore_project puts blocks 0, 1 and 2 back into Memo10, Memo12 and
        // Memo13.
        f.blocks = {memo_lines(projektstatik->Memo10), memo_lines(projektstatik->Memo12),
                    memo_lines(projektstatik->Memo13)};
        f.remarks = memo_lines(projektstatik->Memo7);
        f.note = memo_lines(projektstatik->Memo6);
        f.calcRemarks = memo_lines(projektstatik->Memo5);
    }
    if (ZelPlan && Statik1 && Graph01)
        f.fireCode = fire_code(ZelPlan->feuer->tag() == 1, Statik1->RG_brand->itemIndex(),
                               Statik1->RG_brand->isEnabled(), Graph01->SpeedButtonbrand->caption());
    // The button's tag carries the factor as a whole number; restore_header sets 100 beside a
    // caption of 1.00 for a fire case, which is then saved as "100".
    if (ZelPlan)
        f.loadFactor = QString::number(ZelPlan->ToolButton3->tag());
    // All marks start false and both limits bound the loop: with 9 entries in the list, pages 9
    // and 10 stay false, and entries beyond the eleventh are ignored.
    std::array<bool, 11> pages{};
    if (BSLF)
        for (int i = 0; i < 11 && i < BSLF->CheckListBox1->items().Count(); ++i)
            pages[std::size_t(i)] = BSLF->CheckListBox1->checked(i);
    f.pageDigits = page_digits(pages);
    if (Anschrift)
        f.senderIndex = Anschrift->RadioGroup1->itemIndex();

    // With the query inactive the model holds no elements, just as when only the header is asked
    // for.
    if (withElements && DataModule1 && DataModule1->ADOQuery_BE_ohne->Active()) {
        // Read in place, the cursor left where it stands: the change mark
        // gathers the construction after every action of the user.
        TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
        const QStringList& names = field_names();
        // Fields are looked up by name once, not per row. They stand in the order of
        // field_names(), so position k here is position k of an ElementRecord; field_names() must
        // therefore supply at least FieldCount names.
        std::vector<const TField*> fields;
        for (const QString& name : names)
            fields.push_back(&ohne->FieldByName(name));
        const int n = ohne->RecordCount();
        f.elements.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            ElementRecord r;
            for (int k = 0; k < FieldCount; ++k) {
                // k is the position in the file record, while field->Index() is the column in the
                // query; the two need not agree.
                const TField* field = fields[std::size_t(k)];
                // The text AsString reads on the current row.
                r[k] = field->text_of(ohne->value_at(i, field->Index()));
            }
            f.elements.push_back(std::move(r));
        }
    }
    // Without Statik1 the optional stays empty, and opening such a file leaves the four boxes
    // alone. Opening reads the array back in this same order.
    if (Statik1)
        f.edgeProfiles = std::array<bool, 4>{Statik1->CheckBox10->checked(), Statik1->CheckBox11->checked(),
                                             Statik1->CheckBox12->checked(), Statik1->CheckBox13->checked()};
    // Stored even when zelmorbild is missing, so f.picture has a value in each gathered model; an
    // empty path is what tells that no picture is named.
    PictureLine picture;
    if (zelmorbild) {
        picture.width = QString::number(zelmorbild->Image2->width());
        picture.height = QString::number(zelmorbild->Image2->height());
        const QString shown = zelmorbild->StatusBar1->simpleText();
        // "Unbenannt" names no file.
        picture.path = shown == lookup_text(419) ? QString() : shown;
    }
    f.picture = picture;
    return f;
}

QString recent_list_path()
{
    return working_file(QStringLiteral("Data/pontix300.qxr"));
}

QString last_opened_path()
{
    return working_file(QStringLiteral("Data/pontix21.qxr"));
}

QString save_counter_path()
{
    return working_file(QStringLiteral("pontixz.qxr"));
}

QString usage_list_path()
{
    return working_file(QStringLiteral("pontixx1.qxr"));
}

// Tries the user's list first, then the one in the program folder. The first that loads is
// returned even if it is empty, so a user's emptied list is not refilled from the shipped one. A
// list that exists but fails to load with EInOutError is passed over for the next.
QStringList read_recent_list()
{
    TStringList list;
    for (const QString& path : {recent_list_path(), join_path(program_folder_text(), QStringLiteral("Data/pontix300.qxr"))}) {
        if (!file_exists(path))
            continue;
        try {
            list.LoadFromFile(path);
            QStringList paths;
            for (const QString& line : list.list())
                paths << file_rules::recent_path(line);
            return paths;
        } catch (const EInOutError&) {
        }
    }
    return {};
}

// recent_line brings each path into its one-line form, which recent_path undoes on reading;
// writing raw paths would let one with a line break come back as two entries.
void write_recent_list(const QStringList& paths)
{
    TStringList list;
    for (const QString& path : paths)
        list.Add(file_rules::recent_line(path));
    list.SaveToFile(recent_list_path());   // beside the target first, renamed when whole
}

QString sample_path(int number, bool customer)
{
    // The numbers here match those is_sample accepts in the main window's opening code (1 to 9, 11
    // to 13, 21 to 24). Change both together: a number accepted there without a row here would
    // open an empty path.
    static const struct {
        int number;
        const char* standard;
        const char* customer;
    } samples[] = {
        {1, "KH_01_Traverse_im_Gang.st2", "G2BSP_Ovrik_01_AK.stk"},
        {2, "KH_02_Rohrtrasse.st2", "G2BSP_Ovrik_02_AK_mit_DruckStrebe.stk"},
        {3, "KH_03_Wandbefestigung_mit_AK.st2", "G2BSP_Ovrik_03_AK_mit_ZugStrebe.stk"},
        {4, "KH_04_Wandbefestigung_fuer_ELT_mit_SK.st2", "G2BSP_Ovrik_04_WK_mit_MS.stk"},
        {5, "KH_05_Wandbefestigung_mit_UG_Zugstrebe.st2", "G2BSP_Ovrik_05_WBD.stk"},
        {6, "KH_06_Lueftungskanal_oben_unten.st2", "G2BSP_Ovrik_06_MS_auf_Lager.stk"},
        {7, "KH_07_Wandmontage_SMD.st2", "G2BSP_Ovrik_07_MS_verschiedene_Rohre.stk"},
        {8, "KH_08_Begleitschiene.st2", "G2BSP_Ovrik_08_MS_mit_Lueftungskanal.stk"},
        {9, "KH_09_Baukoerper.st2", "G2BSP_Ovrik_09_MS_an_Gewindestaeben.stk"},
        {11, "KV_11_Kragarm_unter_Decke.st2", nullptr},
        {12, "KV_12_Bodenstuetze_mit_Auslegern.st2", nullptr},
        {13, "KV_13_Boden_Decke_Stuetze.st2", nullptr},
        {21, "KF_21_F30_MS_auf_Fest-_und_Loslager.st2", nullptr},
        {22, "KF_22_F60_MS_mit_verteilten_Lasten.st2", nullptr},
        {23, "KF_23_F90_MS_an_Gewindestaeben.st2", nullptr},
        {24, "KF_24_F120_Traverse_auf_WK.st2", nullptr},
    };
    for (const auto& s : samples) {
        if (s.number != number)
            continue;
        const char* name = customer ? s.customer : s.standard;
        return name ? join_path(program_folder_text(), QStringLiteral("Samples/") + QString::fromUtf8(name)) : QString();
    }
    return QString();
}

// Compares the file's folder with the Samples folder as text, so the file need not exist, and one
// in a subfolder of Samples does not count.
bool is_shipped_sample(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString samples = QFileInfo(join_path(program_folder_text(), QStringLiteral("Samples"))).absoluteFilePath();
    return QFileInfo(QFileInfo(path).absolutePath()).absoluteFilePath() == samples;
}

// Writes to the current row of ohne, so that row must already be in the table: append_rows
// finishes its bulk writer before calling this. An article that is not found changes neither the
// row nor the yield strength shown.
void select_rail_article(const QString& article, int orientation)
{
    if (!DataModule1 || !ZelPlan)
        return;
    TADOQuery* nc = DataModule1->ADOQuery_SK_NC;
    nc->Close();
    // The number comes from the file: it is bound, never part of the SQL text.
    nc->SQL.Clear();
    nc->SQL.Add(QStringLiteral("select * from NC_21"));
    nc->SQL.Add(QStringLiteral("WHERE Artikelnr = :nr"));
    // Anything but six characters is looked up as 000000, so "12345" is never bound itself;
    // restore_yield_strength uses the same substitute.
    nc->Parameters.ParamByName(QStringLiteral("nr")).setValue(article.size() == 6 ? article : QStringLiteral("000000"));
    nc->Open();
    const bool found = nc->RecordCount() > 0;
    QString fy;
    double G = 0, Iy = 0, Iz = 0, Wy = 0, Wz = 0, A = 0, EM = 0, Fmax = 0, Yi = 0;
    if (found) {
        fy = nc->FieldByName(QStringLiteral("Fy")).AsString();
        // Only the part before a star is a number: "240*x" becomes "240", which goes to the window
        // as text and into W02 parsed.
        const qsizetype star = fy.indexOf(QLatin1Char('*'));
        if (star >= 0)
            fy = fy.left(star);
        auto num = [nc](const char* name) { return parse_number(nc->FieldByName(QLatin1String(name)).AsString()); };
        G = num("G");
        Iy = num("Iy");
        Iz = num("Iz");
        Wy = num("Wy");
        Wz = num("Wz");
        A = num("A");
        EM = num("EM");
        Fmax = num("Fmax");
        Yi = num("Yi");
        ZelPlan->Edit1->setText(fy);
    }
    // The values were copied into locals above, so the query can be closed before the row is
    // edited.
    nc->Close();
    if (!found)
        return;
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    // The catalogue's own values: rounded to two decimals here, a section
    // modulus of 3.10834 cm^3 became 3.11 and every stress of the rail was
    // read 0.06 % low.
    auto put = [ohne](const char* field, double v) { ohne->FieldByName(QLatin1String(field)).setAsFloat(v); };
    ohne->Edit();
    ohne->FieldByName(QStringLiteral("W02")).setAsFloat(parse_number(fy));
    put("W12", G);
    // Orientation 0 takes the y values and 1 the z values; any other leaves W10 and W11 as the row
    // holds them. append_rows passes the direction through toInt, so an empty line counts as 0.
    if (orientation == 0) {
        put("W11", Iy);
        put("W10", Wy);
    } else if (orientation == 1) {
        put("W11", Iz);
        put("W10", Wz);
    }
    put("W08", A);
    put("W21", EM);
    // Uses the XL1 already in the row: G = 2.5 and XL1 = 2 give 5.
    put("W19", G * ohne->FieldByName(QStringLiteral("XL1")).AsFloat());
    // The rail's capacity and centroid distance, which the rail window
    // writes beside the section values: a file that lacks them (0) opens as
    // the rail it names, so that taking the rail over unchanged in its
    // window changes nothing. A value the file holds is kept.
    for (const auto& [field, value] : {std::pair{"Kraft1", Fmax}, std::pair{"W07", Yi}})
        if (ohne->FieldByName(QLatin1String(field)).AsFloat() == 0)
            put(field, value);
    ohne->Post();
}

}  // namespace construction_files

namespace construction_files {

bool in_program_folder(const QString& path)
{
    return lies_in_folder(path, program_folder()) || lies_in_folder(path, program_folder_text());
}

// The working path counts only if it is an existing folder outside the installation; a deleted
// folder or an empty caption falls through to default_working_path().
QString user_save_folder()
{
    if (pfadang) {
        const QString working = pfadang->Label3->caption();
        if (!working.isEmpty() && QFileInfo(working).isDir() && !in_program_folder(working))
            return working;
    }
    return default_working_path();
}

// Only the file name survives the move: Samples/KH_09_Baukoerper.st2 in the program folder becomes
// KH_09_Baukoerper.st2 directly in the user's folder. An empty proposal, or one outside the
// installation, comes back unchanged.
QString offered_save_path(const QString& proposal)
{
    if (proposal.isEmpty() || !in_program_folder(proposal))
        return proposal;
    return join_path(user_save_folder(), QFileInfo(proposal).fileName());
}

}  // namespace construction_files
