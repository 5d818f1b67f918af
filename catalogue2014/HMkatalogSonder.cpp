// The user's special pipe and beam lists in the main window: their loaders,
// the rebuild that sorts and writes a list, and the button bar under the grid.
#include "HMkatalog.h"

#include "Buttons.h"
#include "CatalogueText.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Files.h"
#include "Folders.h"
#include "Grids.h"
#include "KatalogKategorien.h"
#include "Katalogtexte.h"
#include "UserLists.h"
#include "Sondertraeger.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "rohrben.h"
#include "speicherkat.h"

#include <QFileInfo>

#include <functional>

namespace {

// These codes travel in BitBtn5's Tag and tell sonderClick which list to sort and save. They must
// differ from each other and from 0, which means that nothing is to be written.
constexpr int pipe_list_code = 10;
constexpr int beam_list_code = 20;

// Both the read path and the write path start from this one relative name, so a renamed list has
// to change only here.
QString list_file(bool pipes)
{
    return special_list_relative_path(pipes ? special_pipe_file : special_beam_file_name);
}

// A number of a list in the user's notation; any other text as it stands.
QString shown(const QString& field)
{
    double v = 0;
    // With the pattern 0.00 a field read as 48.3 shows as 48.30. Text that try_read_list_number
    // rejects comes back unchanged, so words in a number column are not lost.
    return try_read_list_number(field, v) ? FormatFloat(QStringLiteral("0.00"), v) : field;
}

// The material of a special pipe, stored as its item's position, named in
// the interface language as the pipe dialog names it.
QString pipe_material_name(const QString& index, QString& code, const std::function<QString(int)>& text)
{
    // The position in this array is the stored code, so the order must stay as it is: code 3 gives
    // CuNiFe.
    const QString names[] = {text(725), text(71), text(498), QStringLiteral("CuNiFe"), text(541)};
    code = index;
    // A record without a material counts as code 0, and code is rewritten to match, so column 10
    // of the grid does not stay empty for it.
    if (index.isEmpty() || index == QLatin1String("0")) {
        code = QStringLiteral("0");
        return names[0];
    }
    // The comparison is on text, so 2 matches but 02 does not. A code outside 1 to 4 gets the
    // first name while code keeps the stored text.
    for (int i = 1; i < 5; ++i)
        if (index == QString::number(i))
            return names[i];
    return names[0];
}

}  // namespace

QString THMkatalog::special_list_write_path(bool pipes) const
{
    return user_file(install_folder(), list_file(pipes), UserFileAccess::Write);
}

QString THMkatalog::special_list_read_path(bool pipes) const
{
    return user_file(install_folder(), list_file(pipes), UserFileAccess::Read);
}

// A deletion passes the old line and no record, as BitBtn1Click does. The read path goes in as a
// callable that change_special_list_file runs itself, while the write path is worked out before
// the call.
void THMkatalog::change_special_list(bool pipes, const std::optional<QString>& old,
                                     const std::optional<QString>& record)
{
    const QStringList lines = change_special_list_file([this, pipes] { return special_list_read_path(pipes); },
                                                       special_list_write_path(pipes),
                                                       pipes ? SpecialListKind::Pipes : SpecialListKind::Beams, old,
                                                       record);
    // The working list takes over exactly the lines returned, because row clicks later turn a grid
    // row into an index of this list.
    TStrings& list = speicherkat->MemoSonder1->lines();
    list.Clear();
    for (const QString& line : lines)
        list.Add(line);
    // With Tag 0 sonderClick skips its sort and save, so the call only resets Edit1 and the
    // heights of rows 2 and 3.
    BitBtn5->setTag(0);
    sonderClick(this);
}

void THMkatalog::CategoryPanel26Expand(TObject*)
{
    special_loader(true);
}

void THMkatalog::CategoryPanel28Expand(TObject*)
{
    special_loader(false);
}

// Opens the panel, empties the grid, reads the user's file into MemoSonder1 and copies each line
// to a row, then sets up titles and widths for the kind of list. Since it always reads from the
// file, changes held only in MemoSonder1 are gone after this call.
void THMkatalog::special_loader(bool pipes)
{
    const int panel = pipes ? 26 : 28;
    TCategoryPanel* own = CategoryPanel(panel);
    collapse_group_except(own->panelGroup(), own);
    buttonOfPanel_.at(panel)->setDown(true);
    // The page index is more than display: sonderClick and the button handlers take 3 as pipes and
    // 2 as beams.
    PageControl1->setActivePageIndex(pipes ? 3 : 2);
    StringGrid2->Show();
    // The cells are blanked before the row count changes, so text of the category shown before
    // cannot remain in columns this list does not fill.
    for (int r = 0; r < StringGrid2->rowCount(); ++r)
        for (int c = 0; c <= 24; ++c)
            StringGrid2->setCells(c, r, QString());
    const int flag = language_flag();
    auto text = [flag](int n) { return lookup_catalogue_text(n, flag); };

    // Four head rows plus one record row. This is the final size when the user has no list file
    // yet.
    StringGrid2->setRowCount(5);
    TStrings& list = speicherkat->MemoSonder1->lines();
    list.Clear();
    const QString path = special_list_read_path(pipes);
    if (QFileInfo(path).isFile()) {
        list.LoadFromFile(path);
        // Three lines give n = 3 and seven rows; an empty file gives n = 1 and five rows.
        const int n = std::max(1, list.Count());
        StringGrid2->setRowCount(n + 4);
        // An empty file still shows its one row, read from an empty line.
        for (int i = 0; i < n; ++i) {
            const QString line = i < list.Count() ? list[i] : QString();
            // Record 0 stands in row 4. BitBtn1Click undoes this with y - 4, so both offsets must
            // change together.
            const int row = i + 4;
            auto f = [&line](int n) { return extract_catalogue_field(line, n); };
            if (pipes) {
                // Field order and column order differ: field 3 goes to column 23, which stays
                // hidden and is read back by Button1Click.
                StringGrid2->setCells(2, row, shown(f(1)));
                StringGrid2->setCells(3, row, shown(f(2)));
                StringGrid2->setCells(4, row, shown(f(4)));
                StringGrid2->setCells(5, row, shown(f(5)));
                StringGrid2->setCells(6, row, shown(f(6)));
                StringGrid2->setCells(7, row, shown(f(7)));
                StringGrid2->setCells(8, row, f(8));
                QString code;
                // pipe_material_name sets code through its reference parameter, so this call has
                // to come before column 10 is written.
                StringGrid2->setCells(9, row, pipe_material_name(f(9), code, text));
                StringGrid2->setCells(10, row, code);
                StringGrid2->setCells(23, row, f(3));
            } else {
                // For beams field 3 is the visible column 2, and field 1 waits in hidden column 23
                // for the edit window.
                StringGrid2->setCells(2, row, f(3));
                StringGrid2->setCells(3, row, shown(f(2)));
                StringGrid2->setCells(4, row, shown(f(4)));
                StringGrid2->setCells(5, row, shown(f(5)));
                StringGrid2->setCells(6, row, shown(f(6)));
                StringGrid2->setCells(7, row, f(7));
                StringGrid2->setCells(8, row, f(8));
                StringGrid2->setCells(9, row, f(9));
                StringGrid2->setCells(23, row, f(1));
            }
        }
    }

    // All columns are hidden first and only those set afterwards appear. Columns 10 and 23
    // therefore carry data unseen, as do 6 and 7 of the pipe list.
    for (int c = 0; c <= 24; ++c)
        StringGrid2->setColWidths(c, -1);
    StringGrid2->setColWidths(0, 10);
    StringGrid2->setColWidths(1, 100);
    StringGrid2->setCells(1, 2, text(43));
    auto column = [this](int c, int w, const QString& name, const QString& unit) {
        StringGrid2->setColWidths(c, w);
        StringGrid2->setCells(c, 2, name);
        StringGrid2->setCells(c, 3, unit);
    };
    if (pipes) {
        column(2, 100, text(482), QString());
        column(3, 80, text(283), QString());
        column(4, 80, QStringLiteral(" Ix"), QStringLiteral("cm^4"));
        column(5, 80, QStringLiteral(" Wx"), QStringLiteral("cm^3"));
        column(8, 80, QLatin1Char(' ') + text(1102), QString());
        column(9, 80, QLatin1Char(' ') + text(459), QString());
    } else {
        column(2, 100, text(370), QString());
        column(3, 60, QStringLiteral(" G"), QStringLiteral("kg/m"));
        column(4, 60, QStringLiteral(" Wy"), QStringLiteral("cm^3"));
        column(5, 60, QStringLiteral(" Wply"), QStringLiteral("cm^3"));
        column(6, 60, QStringLiteral(" Iy"), QStringLiteral("cm^4"));
        column(7, 30, QString(), QString());
    }
    StringGrid2->setRowHeights(2, -1);
    StringGrid2->setRowHeights(3, -1);
    Panel42->Show();
    Panel7->Hide();
    if (!pipes)
        Memo1->Clear();
    StringGrid2->Invalidate();
    Edit1Change(this);
}

// Acts on the code in BitBtn5's Tag once. It saves only if code and page agree: code 10 on page 3
// writes the pipe list, code 10 on page 2 writes nothing.
void THMkatalog::sonderClick(TObject*)
{
    Edit1->setText(QStringLiteral("-1"));
    const int code = BitBtn5->tag();
    // Cleared on every path: a stopped rebuild must not leave a code that a
    // later rebuild on the other page would act on.
    BitBtn5->setTag(0);
    const int page = PageControl1->activePageIndex();
    // The list written follows the page the working list was loaded on.
    const bool pipes = code == pipe_list_code && page == 3;
    const bool beams = code == beam_list_code && page == 2;
    if (pipes || beams) {
        TStrings& list = speicherkat->MemoSonder1->lines();
        const QStringList sorted =
            sorted_special_list(list.list(), pipes ? SpecialListKind::Pipes : SpecialListKind::Beams);
        TStringList out;
        for (const QString& line : sorted)
            out.Add(line);
        const QString path = special_list_write_path(pipes);
        // The folder must exist before SaveToFile, which does not create it.
        make_folder_quiet(QFileInfo(path).absolutePath());
        out.SaveToFile(path);
        // The working list gets the sorted order too, so that its indexes agree with the lines of
        // the file.
        list.Clear();
        for (const QString& line : sorted)
            list.Add(line);
    }
    StringGrid2->setRowHeights(2, -1);
    StringGrid2->setRowHeights(3, -1);
}

void THMkatalog::BitBtn1Click(TObject*)
{
    const int page = PageControl1->activePageIndex();
    if (page != 2 && page != 3)
        return;
    const int y = StringGrid2->row();
    TStrings& list = speicherkat->MemoSonder1->lines();
    // Only a record's row can be deleted.
    if (y < 4 || y - 4 >= list.Count())
        return;
    const bool pipes = page == 3;
    // The record is handed over as its whole line, not as a row number. The reload that follows
    // brings the grid back in step with the file.
    change_special_list(pipes, list[y - 4], std::nullopt);
    pipes ? CategoryPanel26Expand(this) : CategoryPanel28Expand(this);
}

void THMkatalog::BitBtn2Click(TObject*)
{
    const int page = PageControl1->activePageIndex();
    if (page != 2 && page != 3)
        return;
    // Button1's Tag holds the number of the record being edited, counted from 1; 0 stands for no
    // record, here a new entry.
    Button1->setTag(0);
    const bool pipes = page == 3;
    // Both branches are cast to TForm because the conditional operator needs one common pointer
    // type.
    show_own_window(pipes ? static_cast<TForm*>(rohrben) : static_cast<TForm*>(Sondertraeger));
    // Back on the list, whatever the window's activation opened meanwhile.
    CategoryButtonClick(pipes ? 26 : 28);
}

// Forwards to the Button2 of the matching window, so the action itself lives there and needs no
// second copy here. Other pages do nothing.
void THMkatalog::BitBtn3Click(TObject*)
{
    const int page = PageControl1->activePageIndex();
    if (page == 3)
        rohrben->Button2->Click();
    else if (page == 2)
        Sondertraeger->Button2->Click();
}

void THMkatalog::BitBtn4Click(TObject*)
{
    const int page = PageControl1->activePageIndex();
    if (page != 2 && page != 3)
        return;
    const bool pipes = page == 3;
    TOpenDialog* dialog = pipes ? OpenDialogS1 : OpenDialogT1;
    dialog->InitialDir = QFileInfo(special_list_write_path(pipes)).absolutePath();
    if (dialog->Execute()) {
        TStringList chosen;
        chosen.LoadFromFile(dialog->FileName);
        // A file of the other kind, or with numbers that cannot be read,
        // would replace the list the planning program reads.
        const int faulty = first_faulty_special_list_line(chosen.list(),
                                                          pipes ? SpecialListKind::Pipes : SpecialListKind::Beams);
        // A result above 0 is the number of the first bad line and is named in the message. The
        // return leaves the working list, the Tag and the file untouched.
        if (faulty > 0) {
            const QString kind = lookup_catalogue_text(pipes ? 726 : 235, 0);
            Application->MessageBox(lookup_catalogue_text(1251, 0).arg(kind) + QLatin1Char('\n') + dialog->FileName
                                        + QStringLiteral("\n\n") + lookup_catalogue_text(1252, 0).arg(faulty),
                                    dialog->Title, MB_OK | MB_ICONERROR);
            return;
        }
        // So far only the list in memory is replaced; the Tag set next makes sonderClick sort it
        // and save it.
        speicherkat->MemoSonder1->lines().Assign(chosen);
        BitBtn5->setTag(pipes ? pipe_list_code : beam_list_code);
    }
    // This must run before the panel is expanded again, since the loader clears MemoSonder1 and
    // reads the file. After a cancelled dialog the list is simply loaded anew.
    sonderClick(this);
    pipes ? CategoryPanel26Expand(this) : CategoryPanel28Expand(this);
}

void THMkatalog::Button1Click(TObject*)
{
    const int y = StringGrid2->row();
    // Row 4, the first record, gives 1.
    Button1->setTag(y - 3);
    const int page = PageControl1->activePageIndex();
    if (!CategoryPanel(26)->collapsed() && page == 3) {
        rohrben->Edit1->setText(StringGrid2->cells(2, y));
        rohrben->Edit2->setText(StringGrid2->cells(3, y));
        rohrben->Edit3->setText(StringGrid2->cells(23, y));
        rohrben->Edit4->setText(StringGrid2->cells(8, y));
        // StrToInt raises an error on an empty string, so a row without a code is treated as code
        // 0.
        const QString code = StringGrid2->cells(10, y).isEmpty() ? QStringLiteral("0") : StringGrid2->cells(10, y);
        rohrben->RadioGroup1->setItemIndex(StrToInt(code));
        show_own_window(rohrben);
        CategoryButtonClick(26);
    } else if (!CategoryPanel(28)->collapsed() && page == 2) {
        Sondertraeger->Edit1->setText(StringGrid2->cells(23, y));
        const int m = special_beam_material_index(StringGrid2->cells(2, y));
        // A material that is not among the choices gives a negative index, and the radio group
        // then keeps its earlier selection.
        if (m >= 0)
            Sondertraeger->RadioGroup1->setItemIndex(m);
        // The edit fields do not follow the column order: Edit3 to Edit6 take columns 4, 6, 5 and
        // 3, which are Wy, Iy, Wply and G.
        Sondertraeger->Edit3->setText(StringGrid2->cells(4, y));
        Sondertraeger->Edit4->setText(StringGrid2->cells(6, y));
        Sondertraeger->Edit5->setText(StringGrid2->cells(5, y));
        Sondertraeger->Edit6->setText(StringGrid2->cells(3, y));
        show_own_window(Sondertraeger);
        CategoryButtonClick(28);
    }
}
