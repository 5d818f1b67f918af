/*
 * Shows the glossary in a grid the window paints itself, and prints the same entries. Three hidden
 * list boxes hold the table, filled by the constructor and rewritten by speak() in the current
 * language. FormActivate copies them into hidden grid columns, from which the draw handler paints
 * the visible ones, while printing reads the lists directly through table(). The zoom lives only
 * in the combo box: menu entries set its index, and sizes and fonts are derived from it whenever
 * they are needed. Splitting texts into main and raised or lowered parts, and laying out printed
 * pages, is left to the glossary layout functions.
 */
#include "Abkuerzung.h"

#include "ComCtrls.h"
#include "DialogHost.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "GlossaryLayout.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "TextLookup.h"

#include <QPainter>

#include <cmath>

FormRef<Tetc> etc;

namespace {

TMenuItem* etc_menu_item(TMenuItem* parent, const char* name, const QString& caption, std::function<void()> action = {})
{
    auto* item = new TMenuItem();
    item->setObjectName(QString::fromLatin1(name));
    item->setCaption(caption);
    parent->Add(item);
    // Headings and the separator pass no action and keep an empty OnClick. The wrapper drops the
    // sender, which the actions do not use.
    if (action)
        item->OnClick = [action](TObject*) { action(); };
    return item;
}

TListBox* etc_list(QWidget* parent, const char* name, int left)
{
    auto* list = make_control<TListBox>(parent, name, left, 0, 60, 40);
    return list;
}

// The firm's logo: the letters on the house colour, 200 × 80 pixels.
void etc_draw_logo(TImage* image)
{
    TBitmap logo;
    logo.SetSize(200, 80);
    TCanvas* c = logo.Canvas();
    c->Brush().setColor(TColor(0x8B3A00));  // dark blue
    c->FillRect(Rect(0, 0, 200, 80));
    c->Brush().setColor(clWhite);
    c->FillRect(Rect(12, 58, 188, 62));
    c->Brush().setStyle(bsClear);
    c->Font().setName(QStringLiteral("Arial"));
    c->Font().setHeight(-34);
    c->Font().setStyle(fsBold);
    c->Font().setColor(clWhite);
    const QString word = QStringLiteral("Pontix");
    // Half of the remaining width goes to the left of the word: a word 120 pixels wide starts at x
    // = 40.
    c->TextOut((200 - c->TextWidth(word)) / 2, 12, word);
    image->Picture()->Assign(&logo);
}

int etc_trunc(double v)
{
    // Cuts toward zero instead of rounding: a cell top of 24 plus 2 * 1.25 is 26.5 and becomes 26.
    return int(std::trunc(v));
}

}  // namespace

Tetc::Tetc()
{
    setObjectName(QStringLiteral("etc"));
    setCaption(QString());
    setBorderStyle(bsSizeable);
    setBorderIcons(biSystemMenu);
    setPosition(poScreenCenter);
    setClientWidth(939);
    setClientHeight(761);

    MainMenu1 = new TMainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Datei1 = etc_menu_item(MainMenu1->Items(), "Datei1", QStringLiteral("Datei"));
    // Menu and button share one handler, so both print through the same dialog.
    Drucken1 = etc_menu_item(Datei1, "Drucken1", QStringLiteral("Drucken"), [this] { Button1Click(this); });
    N1 = etc_menu_item(Datei1, "N1", QStringLiteral("-"));
    Beenden1 = etc_menu_item(Datei1, "Beenden1", QStringLiteral("Beenden"), [this] { Beenden1Click(this); });
    Ansicht1 = etc_menu_item(MainMenu1->Items(), "Ansicht1", QStringLiteral("Ansicht"));
    N1001 = etc_menu_item(Ansicht1, "N1001", QStringLiteral("100 %"), [this] { N1001Click(this); });
    N1251 = etc_menu_item(Ansicht1, "N1251", QStringLiteral("125 %"), [this] { N1251Click(this); });
    N1501 = etc_menu_item(Ansicht1, "N1501", QStringLiteral("150 %"), [this] { N1501Click(this); });
    N1751 = etc_menu_item(Ansicht1, "N1751", QStringLiteral("175 %"), [this] { N1751Click(this); });
    N2001 = etc_menu_item(Ansicht1, "N2001", QStringLiteral("200 %"), [this] { N2001Click(this); });
    ToolBar1 = make_control<TToolBar>(this, "ToolBar1", 0, 0, 939, 24);
    ToolBar1->setAlign(alTop);
    ToolBar1->setMenu(MainMenu1);

    Panel1 = make_control<TPanel>(this, "Panel1", 0, 24, 939, 56,
                                  QString::fromUtf8("Abkürzungsverzeichnis  etc"));
    Panel1->setAlign(alTop);
    Panel1->Font().setName(QStringLiteral("Arial"));
    Panel1->Font().setHeight(-32);

    Panel2 = make_control<TPanel>(this, "Panel2", 0, 80, 110, 681);
    Panel2->setAlign(alLeft);
    Button1 = make_control<TButton>(Panel2, "Button1", 8, 12, 94, 28, QStringLiteral("Drucken"));
    ComboBox1 = make_control<TComboBox>(Panel2, "ComboBox1", 8, 52, 94, 22);
    ComboBox1->setStyle(csDropDownList);
    for (const char* z : {"100 %", "125 %", "150 %", "175 %", "200 %"})
        ComboBox1->items().Add(QString::fromLatin1(z));
    ComboBox1->setItemIndex(0);
    // Never visible: it only keeps the logo's picture for print_glossary to draw on the pages.
    Image1 = make_control<TImage>(Panel2, "Image1", 0, 600, 200, 80);
    Image1->setVisible(false);
    etc_draw_logo(Image1);
    // Also hidden; its caption is handed to the abbreviation splitter on screen and to the page
    // layout in print, so changing it affects both.
    Label1 = make_control<TLabel>(Panel2, "Label1", 8, 90, 20, 16, QString::fromUtf8("γ "));
    Label1->setVisible(false);

    // The table the window carries: three parallel columns.
    Panel3 = make_control<TPanel>(this, "Panel3", 120, 90, 200, 50);
    Panel3->setVisible(false);
    ListBox1 = etc_list(Panel3, "ListBox1", 0);
    ListBox2 = etc_list(Panel3, "ListBox2", 64);
    ListBox3 = etc_list(Panel3, "ListBox3", 128);
    // The lists are parallel: line i of all three forms one entry. Whatever changes one list has
    // to keep the others in step, since table() joins them by index.
    for (const GlossaryEntry& e : glossary_entries()) {
        ListBox1->items().Add(e.abbreviation);
        ListBox2->items().Add(e.unit);
        ListBox3->items().Add(e.explanation);
    }

    StringGrid1 = make_control<TStringGrid>(this, "StringGrid1", 110, 80, 829, 681);
    StringGrid1->setAlign(alClient);
    StringGrid1->setColCount(7);
    StringGrid1->setFixedCols(1);
    StringGrid1->setFixedRows(1);
    StringGrid1->setOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect
                            | goColSizing | goRowSelect);

    // The handlers are attached last, when every control they use exists, so nothing set during
    // construction can run them.
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState st) {
        StringGrid1DrawCell(s, c, r, rect, st);
    };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
}

double Tetc::zoom() const
{
    return glossary_zoom(ComboBox1->itemIndex());
}

std::vector<GlossaryEntry> Tetc::table() const
{
    std::vector<GlossaryEntry> out;
    // The abbreviation list decides the number of entries. A shorter unit or explanation list
    // yields empty cells instead of an access past its end.
    const int n = ListBox1->items().Count();
    for (int i = 0; i < n; ++i) {
        const auto cell = [i](TListBox* l) { return i < l->items().Count() ? l->items().Strings(i) : QString(); };
        out.push_back({cell(ListBox1), cell(ListBox2), cell(ListBox3)});
    }
    return out;
}

void Tetc::speak()
{
    // Before a language is chosen the store answers nothing: the table's
    // own texts stay.
    if (lookup_text(1100).isEmpty())
        return;
    // The texts start from the built-in entries each time, not from the lists, so a second
    // language change does not build on the first one's translations.
    const std::vector<GlossaryEntry>& entries = glossary_entries();
    const std::vector<int>& texts = glossary_explanation_texts();
    // The units are not translated: ListBox2 keeps the constructor's lines, which still match
    // because the entries are added in the same order.
    ListBox1->items().Clear();
    ListBox3->items().Clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The permitted yield strength's symbol is written as the results write it.
        ListBox1->items().Add(entries[i].abbreviation == QLatin1String("fy,zul") ? lookup_text(1423)
                                                                                 : entries[i].abbreviation);
        // The text numbers are parallel to the entries. An entry beyond their end, with number 0
        // or with an empty text in the store, keeps its built-in explanation.
        const QString explanation = i < texts.size() && texts[i] > 0 ? lookup_text(texts[i]) : QString();
        ListBox3->items().Add(explanation.isEmpty() ? entries[i].explanation : explanation);
    }
    Panel1->setCaption(lookup_text(1100) + QStringLiteral("  etc"));
}

void Tetc::FormActivate(TObject*)
{
    // Has to come first: the grid is filled below from the lists that speak() rewrites.
    speak();
    const GlossaryGridSizes s = glossary_grid_sizes(zoom());
    const int n = ListBox1->items().Count();
    StringGrid1->setColCount(7);
    // One heading row, the entries and two empty rows at the end: 40 entries make 43 rows.
    StringGrid1->setRowCount(n + 3);
    StringGrid1->setColWidths(0, 20);
    StringGrid1->setColWidths(1, s.abbreviationWidthOnActivation);
    StringGrid1->setColWidths(2, s.unitWidth);
    // The explanation column gets the rest after the first two columns and a fixed 100 pixels.
    // With a grid 829 wide and an abbreviation column of 110 that is 829 - 20 - 110 - 100 = 599.
    StringGrid1->setColWidths(3, StringGrid1->width() - StringGrid1->colWidths(0) - StringGrid1->colWidths(1) - 100);
    // Columns 4 to 6 are storage for the raw texts; the width of -1 keeps them out of sight.
    // StringGrid1DrawCell reads them while painting columns 1 to 3.
    for (int c = 4; c <= 6; ++c)
        StringGrid1->setColWidths(c, -1);
    StringGrid1->setRowHeights(0, s.headerRowHeight);
    const std::vector<GlossaryEntry> entries = table();
    for (int i = 0; i < int(entries.size()); ++i) {
        // Row 0 is the heading, so entry i stands in row i + 1.
        StringGrid1->setCells(4, i + 1, entries[std::size_t(i)].abbreviation);
        StringGrid1->setCells(5, i + 1, entries[std::size_t(i)].unit);
        StringGrid1->setCells(6, i + 1, entries[std::size_t(i)].explanation);
    }
    Datei1->setCaption(lookup_text(55));
    Drucken1->setCaption(lookup_text(68));
    Beenden1->setCaption(lookup_text(333));
    Ansicht1->setCaption(lookup_text(639));
    Button1->setCaption(lookup_text(68));
}

void Tetc::FormResize(TObject*)
{
    if (!StringGrid1 || !ComboBox1)
        return;
    const GlossaryGridSizes s = glossary_grid_sizes(zoom());
    StringGrid1->setColWidths(0, 20);
    // Replaces the width set on activation, so the column may change at the first resize or zoom.
    StringGrid1->setColWidths(1, s.abbreviationWidth);
    StringGrid1->setColWidths(2, s.unitWidth);
    // In the VCL a new default height resets the individual row heights, so the heading row gets
    // its own height only afterwards.
    StringGrid1->setDefaultRowHeight(s.rowHeight);
    StringGrid1->setRowHeights(0, s.headerRowHeight);
    StringGrid1->setColWidths(3, StringGrid1->width() - StringGrid1->colWidths(0) - StringGrid1->colWidths(1) - 100);
}

void Tetc::StringGrid1DrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState)
{
    const double z = zoom();
    const GlossaryGridSizes s = glossary_grid_sizes(z);
    TCanvas* c = StringGrid1->Canvas();
    const int L = Rect.Left, T = Rect.Top;
    // Texts are drawn without a background, leaving the cell's fill and selection colour as the
    // grid painted them.
    c->Brush().setStyle(bsClear);
    c->Font().setSize(s.fontSize);
    if (ARow == 0) {
        c->Font().setStyle(fsBold);
        const int x = etc_trunc(L + 2 * z), y = etc_trunc(T + 2 * z);
        // The headings the printout writes, in the language in force.
        const auto heading = [](int n, const char* design) {
            const QString text = lookup_text(n);
            return text.isEmpty() ? QString::fromUtf8(design) : text;
        };
        if (ACol == 1)
            c->TextOut(x, y, heading(1101, "Abkürzungen"));
        else if (ACol == 2) {
            c->TextOut(x, y, heading(1050, "Einheit"));
            // The style goes back to regular before measuring, because the second heading line is
            // placed one regular line height below the first.
            c->Font().setStyle(0);
            const int h = c->TextHeight(QStringLiteral("E"));
            c->TextOut(x, etc_trunc(T + h + 2 * z), QLatin1Char('(') + heading(1102, "Norm") + QLatin1Char(')'));
        } else if (ACol == 3)
            c->TextOut(x, y, heading(79, "Erläuterung"));
    }
    // Undoes the bold of the heading row; only entry rows go on from here.
    c->Font().setStyle(0);
    if (ARow < 1)
        return;
    const auto width = [c](const QString& t) { return c->TextWidth(t); };
    if (ACol == 1) {
        const GlossarySplit a = glossary_split_abbreviation(glossary_trim(StringGrid1->cells(4, ARow)), Label1->caption());
        // Measured while the normal font size is still set, because the small part begins where
        // the main part ends.
        const int w = a.part.isEmpty() ? 0 : width(a.main);
        c->TextOut(etc_trunc(L + 2 * z), etc_trunc(T + 4 * z), a.main);
        c->Font().setSize(s.smallFontSize);
        // The small part sits lower, at 8 instead of 4 zoom units below the cell's top, which
        // makes it a subscript.
        c->TextOut(etc_trunc(L + 2 * z + w), etc_trunc(T + 8 * z), a.part);
        c->Font().setSize(s.fontSize);
    } else if (ACol == 2) {
        const GlossarySplit u = glossary_split_unit(glossary_trim(StringGrid1->cells(5, ARow)), GlossaryMedium::Screen);
        const int w = u.part.isEmpty() ? 0 : width(u.main);
        c->TextOut(L + 2, etc_trunc(T + 4 * z), u.main);
        c->Font().setSize(s.smallFontSize);
        // Here the small part starts at the cell's top, above the main text, and so reads as an
        // exponent.
        c->TextOut(L + w, T, u.part);
        c->Font().setSize(s.fontSize);
    } else if (ACol == 3) {
        // Widths are measured at the normal size before anything is drawn.
        const std::vector<GlossaryPiece> pieces = glossary_explanation_pieces(
            glossary_trim(StringGrid1->cells(6, ARow)), GlossaryMedium::Screen, QString(), width);
        // Each piece brings its own x offset from the cell's left edge; raised pieces are drawn
        // small at the top, the others on the normal line.
        for (const GlossaryPiece& p : pieces) {
            c->Font().setSize(p.raised ? s.smallFontSize : s.fontSize);
            c->TextOut(L + p.x, p.raised ? T : etc_trunc(T + 4 * z), p.text);
        }
        c->Font().setSize(s.fontSize);
    }
}

void Tetc::ComboBox1Change(TObject*)
{
    // No zoom value is passed on: the draw handler and FormResize both read it back from the box.
    StringGrid1->Repaint();
    FormResize(this);
}

void Tetc::zoom_to(int index)
{
    ComboBox1->setItemIndex(index);
    // Called directly because a VCL combo box raises no OnChange when its index is set from code.
    ComboBox1Change(this);
}

void Tetc::N1001Click(TObject*)
{
    // The index is the position in ComboBox1's list, 0 for 100 % up to 4 for 200 %; reordering
    // that list means changing these handlers.
    zoom_to(0);
}

void Tetc::N1251Click(TObject*)
{
    zoom_to(1);
}

void Tetc::N1501Click(TObject*)
{
    zoom_to(2);
}

void Tetc::N1751Click(TObject*)
{
    zoom_to(3);
}

void Tetc::N2001Click(TObject*)
{
    zoom_to(4);
}

void Tetc::Beenden1Click(TObject*)
{
    Close();
}

void Tetc::Button1Click(TObject*)
{
    PrintChoice choice;
    // The dialog needs the page count beforehand, so it is worked out from the same table that is
    // printed. Cancelling leaves without starting a job.
    choice.pageCount = glossary_page_count(int(table().size()));
    if (!dialog_host().printerDialog(choice))
        return;
    print_glossary(PrinterCanvas::target_of(choice, lookup_text(1100)));
}

bool Tetc::print_glossary(const PrinterCanvas::Target& target)
{
    PrinterCanvas job;
    if (!job.BeginDoc(target)) {
        ShowMessage(job.lastError());
        return false;
    }
    // The printout takes the page as A4 whatever the paper: millimetres of
    // the sheet to printer pixels.
    const double px = job.PageWidth() / 210.0, py = job.PageHeight() / 297.0;
    TCanvas canvas;
    // The painter belongs to the job and is taken only after BeginDoc has succeeded. The canvas is
    // declared after the job and is therefore destroyed before it.
    canvas.attach_painter(&job.painter());
    canvas.Brush().setStyle(bsClear);
    canvas.Font().setName(QStringLiteral("Arial"));
    canvas.Font().setColor(clBlack);
    const auto use_font = [&canvas](int height, bool bold) {
        canvas.Font().setHeight(height);
        canvas.Font().setStyle(bold ? fsBold : 0);
    };
    // The layout measures with the same use_font that the drawing uses, so measured and printed
    // widths agree. Each call leaves the canvas on the measured font, which is why the text loop
    // below sets the font for every piece.
    const GlossaryPrintWidth width = [&canvas, &use_font](const QString& text, int height, bool bold) {
        use_font(height, bold);
        return canvas.TextWidth(text);
    };
    GlossaryPageTexts texts;
    texts.title = lookup_text(1100);
    texts.abbreviation = lookup_text(1101);
    texts.unit = lookup_text(1050);
    texts.explanation = lookup_text(79);
    texts.norm = lookup_text(1102);
    texts.pageWord = lookup_text(1099);
    texts.shearForce = lookup_text(226);
    texts.gammaCaption = Label1->caption();
    const std::vector<GlossaryEntry> entries = table();
    const int pages = glossary_page_count(int(entries.size()));
    bool first = true;
    for (int index : job.pageOrder(pages)) {
        // BeginDoc has already opened the first page, so a new one is requested only from the
        // second on. If that fails the loop stops, but EndDoc still runs and decides the result.
        if (!first && !job.NewPage())
            break;
        first = false;
        // The order counts pages from 0, the layout from 1.
        const GlossaryPrintPage page = glossary_print_page(entries, index + 1, px, py, texts, width);
        canvas.StretchDraw(Rect(page.logoLeft, page.logoTop, page.logoRight, page.logoBottom),
                           Image1->Picture()->Graphic());
        for (const GlossaryPrintLine& l : page.lines) {
            canvas.Pen().setWidth(l.penWidth);
            canvas.MoveTo(l.x1, l.y1);
            canvas.LineTo(l.x2, l.y2);
        }
        for (const GlossaryPrintText& t : page.texts) {
            use_font(t.height, t.bold);
            canvas.TextOut(t.x, t.y, t.text);
        }
    }
    if (!job.EndDoc()) {
        ShowMessage(job.lastError());
        return false;
    }
    return true;
}
