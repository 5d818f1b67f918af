#include "DatenNCu.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "Files.h"
#include "Folders.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "InputCommon.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "RailCatalogue.h"
#include "RailsData.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "Teile.h"
#include "Vorauswahlu.h"
#include "WallHolders.h"
#include "speicher.h"
#include "speicher_Traeger.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Einstellungen.h"
#include "Image_BT.h"
#include "NumberField.h"
#include "PlacementClose.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "matrix4Cu.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

FormRef<TDatenmodul_NC> Datenmodul_NC;

namespace {

TSpeedButton* filter_button(TDatenmodul_NC* f, const char* name, const QString& caption, int left)
{
    auto* b = new TSpeedButton(f->Panel5);
    b->setObjectName(QLatin1String(name));
    b->setCaption(caption);
    b->setGroupIndex(1);
    b->setBounds(left, 3, 61, 24);
    b->OnClick = [f](TObject* s) { f->SpeedButton5Click(s); };
    return b;
}

TLabel* label(QWidget* parent, const char* name, const QString& caption, int l, int t)
{
    auto* x = new TLabel(parent);
    x->setObjectName(QLatin1String(name));
    x->setCaption(caption);
    x->setBounds(l, t, 160, 16);
    // As wide as its text: a wider label lies over the field or label
    // beside it.
    x->setAutoSize(true);
    return x;
}

TEdit* edit(QWidget* parent, const char* name, const QString& text, int l, int t, int w)
{
    auto* e = new TEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setText(text);
    e->setBounds(l, t, w, 22);
    return e;
}

TDBEdit* hidden_field(TDatenmodul_NC* f, const char* name, const char* field)
{
    auto* e = new TDBEdit(f);
    e->setObjectName(QLatin1String(name));
    e->setDataSource(DataModule1 ? DataModule1->ADODataSource_SK_NC : nullptr);
    e->setDataField(QLatin1String(field));
    e->Hide();
    return e;
}

double edit_number(const QString& t)
{
    return t.trimmed().isEmpty() ? 0.0 : StrToFloat(t);
}

bool anchor_ceiling()
{
    return matrix4C && matrix4C->DE_AN_Pontix->down();
}

}  // namespace

TDatenmodul_NC::TDatenmodul_NC()
{
    setObjectName(QStringLiteral("Datenmodul_NC"));
    setCaption(QStringLiteral("Auswahl Montageschiene"));
    setClientWidth(730);
    setClientHeight(565);
    build_controls();
}

void TDatenmodul_NC::build_controls()
{
    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBounds(0, 0, 370, 70);
    Panel1->setBevelOuter(bvNone);

    Lage = new TSpeedButton(Panel1);
    Lage->setObjectName(QStringLiteral("Lage"));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setBounds(8, 6, 56, 56);
    SpeedButton1 = new TSpeedButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setCaption(QStringLiteral("\u21BB"));
    SpeedButton1->setBounds(66, 6, 24, 24);
    Label18 = label(Panel1, "Label18", QStringLiteral("Bezeichnung"), 100, 4);
    Edit3T = edit(Panel1, "Edit3T", QString(), 100, 20, 110);
    Edit3T->setMaxLength(10);
    Label3 = label(Panel1, "Label3", QStringLiteral("Koordinate:"), 220, 4);
    label(Panel1, "Label6", QStringLiteral("x ="), 220, 24);
    Edit1 = edit(Panel1, "Edit1", QStringLiteral("0"), 245, 20, 60);
    label(Panel1, "Label7", QStringLiteral("y ="), 220, 48);
    Edit2a = edit(Panel1, "Edit2a", QStringLiteral("0"), 245, 44, 60);
    Edit2a->setEnabled(false);
    Edit2a->setColor(clSilver);
    label(Panel1, "Label8", QStringLiteral("L ="), 100, 48);
    Edit6 = edit(Panel1, "Edit6", QStringLiteral("1000"), 125, 44, 60);
    // No key filter and no length limit: the check sees what was typed
    // ("2000,5" is not 20005, "99999999999" not 99999) and names it.
    remember_on_entry(length_number());
    label(Panel1, "Label10", QStringLiteral("mm"), 310, 24);

    Panel5 = new TPanel(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setBounds(0, 70, 370, 30);
    SpeedButton6 = filter_button(this, "SpeedButton6", QStringLiteral("ALU"), 2);
    SpeedButton2 = filter_button(this, "SpeedButton2", QStringLiteral("Bandverz."), 63);
    SpeedButton3 = filter_button(this, "SpeedButton3", rail_finish_name, 124);
    SpeedButton4 = filter_button(this, "SpeedButton4", QStringLiteral("V4A"), 185);
    SpeedButton5 = filter_button(this, "SpeedButton5", QStringLiteral("Alle"), 246);
    SpeedButton7 = filter_button(this, "SpeedButton7", QStringLiteral("Extra"), 307);
    SpeedButton5->setDown(true);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setBounds(0, 100, 370, 290);
    const struct {
        const char* field;
        const char* title;
        int width;
        bool visible;
    } columns[] = {{"Montageschiene", "MS", 85, true},
                   {"Oberfl", "Ausführung", 80, true},
                   {"L", "L [m]", 30, true},
                   {"Artikelnr", "Art.-Nr.", 50, true},
                   {"Fy", "fy", 40, false}};
    for (const auto& c : columns) {
        TColumn& col = DBGrid1->Columns.Add();
        col.FieldName = QString::fromLatin1(c.field);
        col.Title.Caption = QString::fromUtf8(c.title);
        col.Width = c.width;
        col.Visible = c.visible;
    }
    DBGrid1->LayoutChanged();
    if (DataModule1)
        DBGrid1->setDataSource(DataModule1->ADODataSource_SK_NC);
    DBGrid1->OnCellClick = [this](TColumn*) { DBGrid1CellClick(); };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, col, c, st);
    };
    DBGrid1->OnKeyUp = [this](TObject* s, int& key, TShiftState shift) { DBGrid1KeyUp(s, key, shift); };
    // A rail is chosen by a click or the arrow keys. A character typed while
    // the table has the focus (the digits of x, typed right after a rail was
    // clicked) would choose the first rail whose name begins so, unseen: it
    // is dropped, and the table says below it how a rail is chosen.
    DBGrid1->OnKeyPress = [](TObject*, QChar& key) {
        if (key.unicode() >= 32)
            key = QChar(0);
    };
    DBGrid1->setRefusedKeysHint([] { return text_of(534); });

    DBEditBild = hidden_field(this, "DBEditBild", "Montageschiene");
    DBEdit1 = hidden_field(this, "DBEdit1", "Fy");
    DBEdit2 = hidden_field(this, "DBEdit2", "Wz");
    DBEdit3 = hidden_field(this, "DBEdit3", "Iy");
    DBEdit4 = hidden_field(this, "DBEdit4", "Iz");
    DBEdit5 = hidden_field(this, "DBEdit5", "Wy");

    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBounds(375, 5, 350, 350);
    Image1->setStretch(true);

    Label5 = label(this, "Label5", QString(), 380, 362);
    Panel6 = new TPanel(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setBounds(360, 362, 14, 14);
    Label17 = label(this, "Label17", QString(), 380, 380);
    Label15 = label(this, "Label15", QString(), 560, 380);

    Panel6a = new TPanel(this);
    Panel6a->setObjectName(QStringLiteral("Panel6a"));
    Panel6a->setBounds(375, 400, 350, 24);
    Panel6a->setBevelOuter(bvNone);
    Panel13 = new TPanel(Panel6a);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    Panel13->setBounds(4, 5, 14, 14);
    Panel13->setColor(clSkyBlue);
    Label2 = label(Panel6a, "Label2", QStringLiteral("Streckgrenze durch Kaltverfestigung"), 24, 4);
    Label2->setWidth(300);

    Panel16 = new TPanel(this);
    Panel16->setObjectName(QStringLiteral("Panel16"));
    Panel16->setBounds(0, 392, 370, 45);
    Panel16->setColor(clYellow);
    Label9 = label(Panel16, "Label9", QStringLiteral("Hinweis"), 4, 2);
    Label9->Font().setStyle(fsBold);
    Label4 = label(Panel16, "Label4", QString(), 4, 18);
    Label4->setWordWrap(true);
    Label4->setAutoSize(false);
    Label4->setBounds(4, 18, 362, 26);
    Panel16->Hide();

    Panel3 = new TPanel(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setBounds(0, 440, 370, 36);
    BitBtn2 = new TBitBtn(Panel3);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setCaption(QStringLiteral("Ändern"));
    BitBtn2->setBounds(8, 5, 110, 26);
    BitBtn2->Hide();
    BitBtn1 = new TBitBtn(Panel3);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    BitBtn1->setBounds(250, 5, 110, 26);

    Panel4 = new TPanel(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->Hide();
    ansicht = new TPanel(this);
    ansicht->setObjectName(QStringLiteral("ansicht"));
    ansicht->Hide();

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    for (int w : {200, 80, 60, 50})
        StatusBar1->AddPanel(w);
    StatusBar1->setAlign(alBottom);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };

    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { LageClick(s); };
    // The button shows the orientation from the start.
    show_orientation_glyph();
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    Panel4->OnClick = [this](TObject* s) { Panel4Click(s); };
    Edit6->OnChange = [this](TObject* s) { Edit6Change(s); };
    DBEditBild->OnChange = [this](TObject* s) { DBEditBildChange(s); };
    DBEdit1->OnChange = [this](TObject* s) { DBEdit1Change(s); };
    for (TDBEdit* e : {DBEdit2, DBEdit3, DBEdit4, DBEdit5})
        e->OnChange = [this](TObject* s) { DBEdit3Change(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    // However the window closes, its rail is no longer armed for the next
    // click, and no picture of it stays over the drawing.
    OnClose = [](TObject*, TCloseAction&) {
        end_placement_mode();
        if (Graph01)
            Graph01->PaintBox1->setCursorId(crCross);
    };
    close_on_escape(this);
    OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
}

RailFilter TDatenmodul_NC::current_filter() const
{
    if (SpeedButton6->down()) return RailFilter::Alu;
    if (SpeedButton2->down()) return RailFilter::Strip;
    if (SpeedButton3->down()) return RailFilter::Finish;
    if (SpeedButton4->down()) return RailFilter::Stainless;
    if (SpeedButton7->down()) return RailFilter::Extra;
    return RailFilter::All;
}

void TDatenmodul_NC::FormActivate(TObject*)
{
    const bool scaled = Screen->pixelsPerInch() / 96.0 == 1.25;
    const int size = scaled ? 7 : 8;
    Font().setSize(size);
    StatusBar1->Font().setSize(size);
    DBGrid1->Font().setSize(size);
    const int k = input::konstruk();
    Label2->setCaption(text_of(730));
    Label3->setCaption(text_of(362));
    Label18->setCaption(text_of(43));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(text_of(503));
    BitBtn2->setCaption(text_of(366));
    BitBtn1->setCaption(text_of(365));
    SpeedButton2->setCaption(text_of(707));
    SpeedButton4->setCaption(text_of(270));
    SpeedButton5->setCaption(text_of(506));
    // The six filter buttons side by side across their panel, none over
    // the next, whatever their captions' lengths in this language.
    lay_out_button_row({SpeedButton6, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton7}, 2,
                       Panel5->width() - 4);
    DBGrid1->Columns[0].Title.Caption = text_of(185);
    DBGrid1->Columns[1].Title.Caption = text_of(535);
    DBGrid1->Columns[3].Title.Caption = text_of(523);
    // Measured as the cells draw it, so the right-aligned finish fits.
    DBGrid1->Columns[1].Width = std::max(70, DBGrid1->Canvas()->TextWidth(text_of(24)) + 15);
    // The rail's title is long in some languages; its column takes it whole.
    DBGrid1->Columns[0].Width = std::max(85, DBGrid1->Canvas()->TextWidth(text_of(185)) + 12);
    DBGrid1->LayoutChanged();
    StatusBar1->Panels(0)->setText(text_of(534));
    Edit6->setColor(clWindow);
    StatusBar1->Panels(3)->setText(QString());
    Panel3->setEnabled(true);
    int placed = ansicht->tag();
    input::place_beside_editor(this, placed);
    ansicht->setTag(placed);
    const bool fire = input::fire_case();
    SpeedButton7->setEnabled(k == 0 && !fire);
    SpeedButton6->setEnabled(k == 0 && !fire);
    SpeedButton5->setDown(true);
    if (tag() == 0 && SpeedButton5->tag() == 0) {
        SpeedButton5Click(SpeedButton5);
        SpeedButton5->setTag(1);
    }
    const double factor = scaled ? 1.25 : 1.0;
    setHeight(int(std::trunc((fire ? 610 : 565) * factor)));
    Panel3->setHeight(fire ? 81 : 36);
    Panel16->setVisible(fire);
    Panel16->setHeight(45);
}

void TDatenmodul_NC::SpeedButton5Click(TObject*)
{
    RailQueryState s;
    s.standardEdition = ZelPlan && ZelPlan->SB_4S->down();
    s.customerEdition = ZelPlan && ZelPlan->SB_4C->down();
    s.fireCase = input::fire_case();
    s.extraHotParts = ZelPlan && ZelPlan->TB_Profile->down();
    s.fireChoiceEnabled = Statik1 && Statik1->RG_brand->isEnabled();
    auto* suspension = input::control<TSpeedButton>(vorauswahl, "SpeedButton4C_DEV");
    s.ceilingSuspension = suspension && suspension->down();
    TADOQuery* q = DataModule1->ADOQuery_SK_NC;
    q->Close();
    q->SQL.Clear();
    for (const QString& line : rail_query_lines(current_filter(), s))
        q->SQL.Add(line);
    q->Open();
    q->setSort(QStringLiteral("Sort"));
    q->First();
}

void TDatenmodul_NC::DBGrid1CellClick()
{
    if (ZelPlan)
        ZelPlan->Panel22->setCaption(QStringLiteral("0"));
}

void TDatenmodul_NC::DBGrid1DrawColumnCell(TObject*, const TRect& r, int DataCol, TColumn*, int)
{
    TCanvas& cv = *DBGrid1->Canvas();
    const int language = ZelPlan ? ZelPlan->ComboBox2x->tag() : 0;
    const RailCellPaint paint = rail_cell_paint(
        DataCol, DBGrid1->painted_text(QStringLiteral("L")), DBGrid1->painted_text(QStringLiteral("Oberfl")),
        parse_number(DBGrid1->painted_text(QStringLiteral("ID"))), current_filter(), language, text_of);
    cv.Pen().setColor(clWindow);
    if (paint.fillSkyBlue || paint.fillWindow) {
        cv.Brush().setStyle(bsSolid);
        cv.Brush().setColor(paint.fillSkyBlue ? clSkyBlue : clWindow);
        // The cell's own background replaces the row highlight, so its text
        // is written in the window text colour to stay readable.
        cv.Font().setColor(clWindowText);
        cv.FillRect(r);
    }
    if (paint.ownText)
        cv.TextOut(r.Right - cv.TextWidth(paint.text) - 15, r.Top + 2, paint.text);
    if (paint.separator) {
        cv.Pen().setColor(clBlack);
        cv.Pen().setWidth(2);
        cv.MoveTo(r.Left, r.Bottom - 1);
        cv.LineTo(r.Right, r.Bottom - 1);
        cv.Pen().setWidth(1);
    }
}

void TDatenmodul_NC::DBGrid1KeyUp(TObject*, int& key, TShiftState)
{
    if (key == VK_ESCAPE)
        Close();
}

void TDatenmodul_NC::DBEditBildChange(TObject*)
{
    TADOQuery* q = DataModule1->ADOQuery_SK_NC;
    if (!q->Active())
        return;
    const QString d = DBEditBild->Text();
    const RailPicture pic = rail_picture(d);
    if (pic.known && !pic.builtIn && ZelPlan) {
        const QString source = QDir(ZelPlan->Edit2->text()).filePath(QStringLiteral("Data/") + pic.key + ".qxr");
        const QString copy = QDir(user_data_folder()).filePath(pic.key + ".bmp");
        if (!QFile::exists(copy) && QFile::exists(source))
            QFile::copy(source, copy);
        // Without a shipped picture the last one stays, as for a rail without an entry.
        if (QFile::exists(copy))
            Image1->Picture()->LoadFromFile(copy);
    }
    if (pic.builtIn && speicher_Traeger)
        if (auto* held = speicher_Traeger->findChild<TImage*>(pic.holderImage))
            Image1->Picture()->Assign(held->Picture());
    if (input::fire_case()) {
        Label4->setCaption(rail_fire_hint(text_of(1106), d, pic.freeLength));
        Label9->setCaption(text_of(1108));
    }
}

void TDatenmodul_NC::DBEdit1Change(TObject*)
{
    const RailYield y = rail_yield(DBEdit1->Text());
    Panel6->setColor(y.coldWorked ? clSkyBlue : clBtnFace);
    Label5->setCaption(y.label);
}

void TDatenmodul_NC::DBEdit3Change(TObject*)
{
    const int axis = rail_section_axis(input::konstruk(), Lage->tag());
    if (axis < 0)
        return;
    const double I = edit_number(axis == 0 ? DBEdit3->Text() : DBEdit4->Text());
    const double W = edit_number(axis == 0 ? DBEdit5->Text() : DBEdit2->Text());
    Label17->setCaption(rail_inertia_label(I));
    Label15->setCaption(rail_modulus_label(W));
}

void TDatenmodul_NC::show_orientation_glyph()
{
    TImage* pictures[] = {speicher->Image31, speicher->Image32, speicher->Image33, speicher->Image34};
    const int o = Lage->tag();
    if (o >= 0 && o <= 3)
        Lage->setGlyph(drawable_image(pictures[o]->Picture()->Graphic()));
}

void TDatenmodul_NC::LageClick(TObject*)
{
    if (Lage->tag() > 2)
        Lage->setTag(-1);
    Lage->setTag(Lage->tag() + 1);
    if (input::konstruk() >= 0)
        show_orientation_glyph();
    DBEdit3Change(nullptr);
}

// The rail's length: whole millimetres above 0.
std::vector<DialogNumber> TDatenmodul_NC::length_number()
{
    return {{Edit6, [] { return text_of(185) + QStringLiteral(" L"); }, {0, 99999, false, true, QStringLiteral("mm")}}};
}

void TDatenmodul_NC::BitBtn1Click(TObject*)
{
    take_over();
}

void TDatenmodul_NC::take_over()
{
    // A rail of no length, or of a length that is no number, is not placed;
    // the field keeps its last good length.
    if (!accept_numbers(length_number()))
        return;
    TADOQuery& ohne = input::ohne();
    const int k = input::konstruk();
    const int exempt = BitBtn2->tag();
    const bool refused = blocking_member(existing_elements(&ohne), spanning_member_kinds(k), exempt) != 0;
    const bool gated = !Panel3->isEnabled();
    if (refused || gated) {
        // Nothing was written: say why, and leave the construction unmarked
        // and the placement armed so the user can correct the input.
        if (refused)
            show_member_refusal();
        else
            input::message(rail_length_warning(text_of), 360);
        Edit3T->setText(QString());
        DBTeile->FormActivate(nullptr);
        return;
    }
    // A new rail takes the height the construction fixes even when the
    // floating preview never ran (no pointer over the canvas): y kept from
    // the form's start would be written into the row and then taken for a
    // new member level, which the level check refuses with a message about
    // a level nobody asked for.
    if (exempt == 0)
        follow_construction_y(false);
    RailPlacementInput in;
    in.lage = Lage->tag();
    in.konstruk = k;
    in.anchorCeiling = anchor_ceiling();
    in.fireCase = input::fire_case();
    in.change = exempt != 0;
    in.x = Edit1->text();
    in.y = Edit2a->text();
    in.length = Edit6->text();
    in.label = Edit3T->text();
    in.lage0 = datenformular->lage0->text();
    in.lagex0 = datenformular->lagex0->text();
    in.ceilingY = datenformular->Edit3->text();
    in.shortName = text_of(185);
    // A rail changed in place keeps its short name: written in the language
    // of its placing, it names the same kind in any, and a rail taken over
    // unchanged in another language than the file's stays unchanged.
    if (exempt > 0) {
        ohne.setRecNo(exempt);
        const QString own = ohne.FieldByName(QStringLiteral("Kurzzeichen")).AsString();
        if (!own.isEmpty())
            in.shortName = own;
    }
    const RailPlacement p = place_rail(rail_of_current(DataModule1->ADOQuery_SK_NC), in);

    post_row(&ohne, p.row, exempt);
    Edit1->setText(p.x);
    Edit2a->setText(p.y);
    datenformular->lage0->setText(p.lage0);
    datenformular->lagex0->setText(p.lagex0);
    if (p.material.known && ZelPlan)
        ZelPlan->Panel18->setCaption(p.material.suffix);
    if (ZelPlan) {
        ZelPlan->Edit1->setText(p.yield3);
        ZelPlan->Edit1->setTag(0);
    }
    if (!rail_change_running_)
        DBTeile->Close();
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
    // Only a rail across the room lies at the member level. A hung or
    // standing rail's y is the ceiling or the floor it is fixed to: taken
    // for a level it would be refused ("Ebene 2500 mm: nicht möglich")
    // although the rail is placed, or, were it allowed, move every element.
    auto* level = k == 0 ? input::control<TEdit>(Statik1, "Edit3") : nullptr;
    if (level && parse_number(level->text()) != parse_number(Edit2a->text())) {
        level->setText(Edit2a->text());
        if (auto* ok = input::control<TSpeedButton>(Statik1, "SpeedButton23"))
            ok->Click();
    }
    DBTeile->FormActivate(nullptr);
    Edit3T->setText(QString());
    if (tag() != 1)
        Close();
    if (ZelPlan && ZelPlan->SpeedButton28->down())
        ZelPlan->SpeedButton28Click(nullptr);
    input::mark_changed();
    input::sort_ohne();
    if (Graph01)
        Graph01->PaintBox1->setTag(-1);
}

void TDatenmodul_NC::BitBtn2Click(TObject*)
{
    TADOQuery& ohne = input::ohne();
    const int k = input::konstruk();
    BitBtn2->setTag(1);
    rail_change_running_ = true;
    int rewritten = 0;
    try {
        // Opened for a change, the dialog changes its own rail, whatever
        // the list marks now; a rail deleted meanwhile is said to be gone.
        if (element_change::bound(this)) {
            if (const int r = element_change::seek(this); r > 0) {
                ohne.setRecNo(r);
                BitBtn2->setTag(r);
                take_over();
                ++rewritten;
            }
        }
        TStringGrid* list = DBTeile->StringGrid1;
        for (int r = 1; !element_change::bound(this) && r < list->rowCount(); ++r) {
            if (list->cells(0, r) != QLatin1String("*") || r > ohne.RecordCount())
                continue;
            ohne.setRecNo(r);
            BitBtn2->setTag(r);
            if (ohne.FieldByName(QStringLiteral("LK")).AsString() == rail_kind) {
                take_over();
                ++rewritten;
            }
        }
    } catch (...) {
        BitBtn2->setTag(0);
        rail_change_running_ = false;
        throw;
    }
    BitBtn2->setTag(0);
    rail_change_running_ = false;
    // Without a rewritten rail the holders keep what they carry.
    if (rewritten > 0)
        rewrite_wall_holders(DataModule1->ADOQuery_SK_NC->FieldByName(QStringLiteral("Montageschiene")).AsString(), k);
    Close();
    input::mark_changed();
    if (ZelPlan)
        ZelPlan->SpeedButton23Click(nullptr);
    DBTeile->Button2Click(nullptr);
    input::recalculate_if_auto();
}

void TDatenmodul_NC::Timer1Timer(TObject*)
{
    const auto gate = rail_length_gate(Edit6->text(), ZelPlan && ZelPlan->SB_4C->down(), text_of);
    if (!gate)
        return;
    Edit6->setColor(gate->red ? clRed : clWindow);
    StatusBar1->Panels(3)->setText(gate->status);
    if (gate->touchEnabled)
        Panel3->setEnabled(gate->enabled);
}

void TDatenmodul_NC::Edit6Change(TObject*)
{
    if (ZelPlan)
        ZelPlan->Panel22->setCaption(QStringLiteral("0"));
}

void TDatenmodul_NC::FormMouseMove(TObject*, TShiftState, int, int)
{
    if (ZelPlan)
        ZelPlan->Panel22->setCaption(QStringLiteral("0"));
    if (Image_BT)
        Image_BT->Hide();
}

// y follows the construction where it fixes the rail's height: the ceiling
// of an anchored construction, the member level of a wall construction, the
// ceiling or the floor of an upright one. Only a wall construction without a
// level leaves y to the user, or to the pointer while it moves.
void TDatenmodul_NC::follow_construction_y(bool with_pointer)
{
    const int k = input::konstruk();
    const double ceiling = parse_number(datenformular->Edit3->text());
    if (k == 0 && anchor_ceiling()) {
        if (ceiling > 0) {
            Edit2a->setEnabled(false);
            Edit2a->setText(datenformular->Edit3->text());
        }
    } else if (k == 0) {
        const double lage0 = parse_number(datenformular->lage0->text());
        Edit2a->setEnabled(lage0 <= 0);
        if (lage0 > 0)
            Edit2a->setText(datenformular->lage0->text());
        else if (with_pointer)
            Edit2a->setText(FloatToStr(parse_number(Graph01->Edit7->text()) * 1000));
    } else {
        Edit2a->setEnabled(false);
        Edit2a->setText(k == 1 ? datenformular->Edit3->text() : QStringLiteral("0"));
        auto* mouse = input::control<TCheckBox>(Einstellungen, "CheckBox4");
        if (with_pointer && mouse && mouse->checked())
            Edit1->setText(FloatToStr(parse_number(Graph01->Edit1->text()) * 1000));
    }
}

void TDatenmodul_NC::Panel4Click(TObject*)
{
    TADOQuery* q = DataModule1->ADOQuery_SK_NC;
    if (!q->Active())
        q->Open();
    const double s = StrToFloat(Statik1->Edit1->text());
    const int k = input::konstruk();
    follow_construction_y(true);
    const int q_or = Lage->tag() % 2;
    QString name = q->FieldByName(QStringLiteral("Montageschiene")).AsString();
    const double L = parse_number(Edit6->text());
    double h = StrToFloat(Copy(name, 4, 2));
    if (name.endsWith(QLatin1Char('D')))
        h *= 2;
    int height = int(std::trunc(s / 100 * h + 11)), width = int(std::trunc(s / 100 * L + 11));
    int ox = 10, oy = height - 10;
    if (k == 1 || k == 2) {
        std::swap(height, width);
        height = int(std::trunc(s / 100 * L + 11));
        width = int(std::trunc(s / 100 * h + 11));
        oy = k == 1 ? 10 : 0;
        if (q_or == 0)
            name += QLatin1Char('q');
    }
    if (!Panel3->isEnabled() || !ZelPlan || ZelPlan->Panel22->caption() != QLatin1String("0") || !Image_BT)
        return;
    Image_BT->setHeight(height);
    Image_BT->setWidth(width);
    PartContext& pc = part_context();
    pc.set_draw_target(dtHover);
    pc.select(psNormal);
    draw_mounting_rail(pc, name, ox, oy, s, h, L / 1000);
    ZelPlan->Panel22->setCaption(QStringLiteral("1"));
    pc.set_draw_target(dtEditor);
}
