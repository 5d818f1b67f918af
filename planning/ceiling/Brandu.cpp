/*
 * Builds the fire-case window as a store of captioned value panels, edits and a span grid, and
 * renews its captions when the language changes. The constructor creates the controls with German
 * start texts and notes in texts_ how each translatable caption gets its text; apply_texts must be
 * called afterwards to replace them. Numbers shown in the panels at first are start values, since
 * nothing is calculated here. The grid's heads and row numbers are drawn rather than stored, with
 * the row count taken from the section query at painting time, while the values come from the
 * grid's own cells.
 */
#include "Brandu.h"

#include "ADODB.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "datenmodul1.h"
#include "FoundationRoutines.h"
#include "TextLookup.h"

#include <QFontMetrics>

#include <algorithm>

FormRef<Tbrand> brand;

namespace {

// A value panel with its label before it and its unit after it. The
// label's text is kept with the store row that renews it at a language
// change (`text` empty: the symbol stays as it is).
TPanel* fire_value(QWidget* parent, std::vector<Tbrand::Caption>& texts, const char* name, const char* label,
                   std::function<QString()> text, const char* unit, const char* caption, int left, int top,
                   int labelWidth = 290)
{
    // An empty label creates no TLabel and drops the text function with it, so Panel22 and Panel23
    // show a bare value box.
    if (*label) {
        auto* l = new TLabel(parent);
        l->setCaption(QString::fromUtf8(label));
        l->setBounds(left, top + 4, labelWidth, 16);
        // Only labels with a text function are recorded. An empty std::function in texts_ would
        // throw when apply_texts calls it.
        if (text)
            texts.push_back({l, std::move(text), labelWidth});
    }
    auto* p = new TPanel(parent);
    p->setObjectName(QLatin1String(name));
    p->setCaption(QString::fromUtf8(caption));
    p->setAlignment(taRightJustify);
    p->setBevelOuter(bvLowered);
    // The value box starts 5 pixels after the label's room. A label at 500 with room 290 and one
    // at 580 with room 210 both put it at 795, which keeps the right-hand boxes of the different
    // groups in line.
    p->setBounds(left + labelWidth + 5, top, 100, 22);
    if (*unit) {
        auto* u = new TLabel(parent);
        u->setCaption(QString::fromUtf8(unit));
        u->setBounds(left + labelWidth + 110, top + 4, 60, 16);
    }
    return p;
}

TEdit* fire_edit(QWidget* parent, std::vector<Tbrand::Caption>& texts, const char* name, const char* label, int row,
                 int left, int top)
{
    auto* l = new TLabel(parent);
    l->setCaption(QString::fromUtf8(label));
    l->setBounds(left, top + 4, 130, 16);
    // The row number is captured by value because the function runs long after this call, at each
    // apply_texts. The room of 130 equals the label's width and ends just before the edit at left
    // + 132.
    texts.push_back({l, [row] { return lookup_text(row); }, 130});
    auto* e = new TEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setText(QStringLiteral("0"));
    e->setBounds(left + 132, top, 90, 22);
    return e;
}

// Defers the lookup, so the text is fetched in the language in use when the function is called.
// Only the pointer `after` is kept, so it must point to text that outlives the window, such as a
// literal. The suffix lets Panel9 and Panel17 share store row 5 and differ by " ky" and " kE".
std::function<QString()> row(int n, const char* after = "")
{
    return [n, after] { return lookup_text(n) + QString::fromUtf8(after); };
}

// The grid's first five columns at their narrowest.
constexpr int kColumnWidths[5] = {60, 70, 50, 100, 100};

// Yields 0 while the data module does not exist or its query is closed, so the grid can be painted
// at any time.
int fire_sections()
{
    TADOQuery* q = DataModule1 ? DataModule1->ADOQuery_BE_ABSCHN : nullptr;
    return q && q->Active() ? q->RecordCount() : 0;
}

}

Tbrand::Tbrand()
{
    setObjectName(QStringLiteral("brand"));
    setCaption(QStringLiteral("Berechnung für den Brandfall"));
    // Room 0 marks a caption that is set whole, without being fitted to a width; the window, the
    // group boxes and the grid's title use it.
    texts_.push_back({this, row(1323), 0});
    setLeft(Screen ? Screen->workAreaLeft() : 0);
    setTop(Screen ? Screen->workAreaTop() : 0);
    setClientWidth(1000);
    setClientHeight(650);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setCaption(QString());
    Panel1->setBounds(0, 0, 1000, 30);

    auto* settings = new TGroupBox(this);
    settings->setCaption(QStringLiteral("Einstellungen"));
    settings->setBounds(8, 36, 984, 90);
    texts_.push_back({settings, row(338), 0});
    Panel16 = fire_value(settings, texts_, "Panel16", "Feuerwiderstandsdauer", row(96), "min", "30", 10, 20);
    Panel4 = fire_value(settings, texts_, "Panel4", "Profilbezeichnung", row(1324), "", "Profil", 10, 52);
    Panel6 = fire_value(settings, texts_, "Panel6", "Werkstoff", row(459), "", "S235JR", 500, 20);

    auto* values = new TGroupBox(this);
    values->setCaption(QStringLiteral("Werte für Berechnung"));
    values->setBounds(8, 132, 984, 200);
    texts_.push_back({values, row(1325), 0});
    Panel5 = fire_value(values, texts_, "Panel5", "Widerstandsmoment Wpl", row(1326), "mm³", "0", 10, 20);
    Panel7 = fire_value(values, texts_, "Panel7", "Streckgrenze fy", row(244), "N/mm²", "235", 10, 48);
    Panel8 = fire_value(values, texts_, "Panel8", "Sicherheit S im Brandfall", row(1327), "", "1,0", 10, 76);
    Panel9 = fire_value(values, texts_, "Panel9", "Abminderungsfaktor ky", row(5, " ky"), "", "0,039", 10, 104);
    Panel17 = fire_value(values, texts_, "Panel17", "Abminderungsfaktor kE", row(5, " kE"), "", "0,0436", 10, 132);
    Panel3 = fire_value(values, texts_, "Panel3", "Vollplast. Biegemoment Mpl", row(1328), "Nm", "406,56", 500, 20);
    Panel24 = fire_value(values, texts_, "Panel24", "zul. Biegespannung", row(307), "N/mm²", "0", 500, 48);
    Panel10 = fire_value(values, texts_, "Panel10", "Elastizitätsmodul E (20°)", row(1329), "N/mm²", "", 500, 76);
    Panel12 = fire_value(values, texts_, "Panel12", "el. Widerstandsmoment Wel", row(1344), "mm³", "", 500, 104);
    Panel11 = fire_value(values, texts_, "Panel11", "el. Trägheitsmoment Jel", row(1345), "mm⁴", "", 500, 132);
    Edit1 = fire_edit(values, texts_, "Edit1", "max d zul", 1346, 10, 166);
    Edit3 = fire_edit(values, texts_, "Edit3", "max d vorh", 1347, 330, 166);
    Edit2 = fire_edit(values, texts_, "Edit2", "proz überschritten", 1348, 650, 166);

    auto* check = new TGroupBox(this);
    check->setCaption(QStringLiteral("Nachrechnung für den Brandfall"));
    check->setBounds(8, 338, 984, 282);
    texts_.push_back({check, row(1349), 0});
    auto* spans = new TPanel(check);
    spans->setCaption(QStringLiteral("Spannweiten L, Max. Durchbiegung"));
    spans->setBounds(10, 18, 560, 20);
    texts_.push_back({spans, row(1350), 0});
    StringGrid1 = new TStringGrid(check);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setBounds(10, 40, 560, 232);
    StringGrid1->setColCount(8);
    StringGrid1->setRowCount(6);
    // The two fixed rows carry the heads and the units. The row count of 6 holds only until the
    // first cell is painted, which sets it from the number of sections.
    StringGrid1->setFixedRows(2);
    for (int i = 0; i < 5; ++i)
        StringGrid1->setColWidths(i, kColumnWidths[i]);
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, int st) { StringGrid1DrawCell(s, c, r, rect, st); };
    // The symbols stay in every language; the read-outs' labels are as
    // wide as the room right of the grid allows.
    const auto symbol = std::function<QString()>();
    Panel26 = fire_value(check, texts_, "Panel26", "ZV max", symbol, "", "0", 580, 18, 210);
    Panel25 = fire_value(check, texts_, "Panel25", "v max", symbol, "", "0", 580, 46, 210);
    // The percent sign stands before the looked-up word, and row() can only append, hence a
    // function of its own.
    Panel19 = fire_value(check, texts_, "Panel19", "% Ausnutzung",
                         [] { return QStringLiteral("% ") + lookup_text(507); }, "%", "0", 580, 74, 210);
    Panel21 = fire_value(check, texts_, "Panel21", "max L", symbol, "mm", "0", 580, 102, 210);
    Panel20 = fire_value(check, texts_, "Panel20", "max. Durchbiegung", row(1351), "mm", "0", 580, 130, 210);
    Panel22 = fire_value(check, texts_, "Panel22", "", symbol, "", "0", 580, 166, 210);
    Panel23 = fire_value(check, texts_, "Panel23", "", symbol, "", "0", 580, 194, 210);
    Panel18 = fire_value(check, texts_, "Panel18", "Fkorr", symbol, "", "0", 580, 230, 210);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setAlign(alBottom);
}

void Tbrand::apply_texts()
{
    for (const Caption& c : texts_) {
        if (c.room > 0)
            show_caption_in_width(c.control, c.text(), c.room);
        else
            c.control->setCaption(c.text());
    }
    // Each column at least as wide as its head in this language.
    const int heads[5] = {355, 1352, 357, 1351, 1353};
    // Measured in the grid's own font. The 12 extra pixels leave space around the right-aligned
    // head: a head 95 pixels wide in column 0 gives 107, one of 40 gives 52 and the column stays
    // at 60. The row numbers must match the titles in StringGrid1DrawCell, or the widths are taken
    // from other texts than those drawn.
    const QFontMetrics metrics(StringGrid1->font());
    for (int i = 0; i < 5; ++i)
        StringGrid1->setColWidths(i, std::max(kColumnWidths[i], metrics.horizontalAdvance(lookup_text(heads[i])) + 12));
    // The heads exist only as painted text, so a new language shows up only after a repaint, even
    // where no width changed.
    StringGrid1->Invalidate();
}

void Tbrand::StringGrid1DrawCell(TObject*, int c, int r, TRect rect, int)
{
    // The heads in the language in use, in columns as wide as apply_texts
    // made them.
    const QString titles[5] = {lookup_text(355), lookup_text(1352), lookup_text(357), lookup_text(1351),
                               lookup_text(1353)};
    static const char* units[5] = {"", "[mm]", "[mm]", "[mm]", "[Nm]"};
    // Widens a column that has become narrower than its minimum; wider ones, such as those
    // apply_texts made, are left alone.
    for (int i = 0; i < 5; ++i)
        if (StringGrid1->colWidths(i) < kColumnWidths[i])
            StringGrid1->setColWidths(i, kColumnWidths[i]);
    TCanvas* cv = StringGrid1->Canvas();
    // Rows follow the query at each painted cell and are set only when the count differs. With 3
    // sections there are 7 rows: heads and units in 0 and 1, numbers "- 1 -" to "- 4 -" in rows 2
    // to 5, and row 6 without a number.
    const int n = fire_sections();
    if (StringGrid1->rowCount() != n + 4)
        StringGrid1->setRowCount(n + 4);
    cv->Font().setColor(clBlue);
    auto right = [&](const QString& text) { cv->TextOut(rect.Right - cv->TextWidth(text) - 3, rect.Top + 3, text); };
    if (r == 0 && c < 5)
        right(titles[c]);
    if (r == 1 && c < 5)
        right(QString::fromUtf8(units[c]));
    if (c == 0 && r >= 2 && r <= n + 2)
        right(FormatFloat(QStringLiteral("- 0 -"), r - 1));
    // The rectangle covers the cell before its value is written, so it has to come first. Column 0
    // is left out because it would paint over the row number drawn just above.
    if (r >= 2 && c >= 1) {
        cv->Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
        right(StringGrid1->cells(c, r));
    }
}
