#include "DatenTrastel.h"
#include "PlacementClose.h"
#include "NumberField.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBGrids.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "FrameParts.h"
#include "FramePlacement.h"
#include "FrameRows.h"
#include "InputCommon.h"
#include "RailsData.h"
#include "StdCtrls.h"
#include "StorePictures.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

FormRef<TdatenmodulTrastel> datenmodulTrastel;

namespace fp = frame_parts;

namespace {

TEdit* framepart_edit(QWidget* parent, const char* name, const char* text, int l, int t, int w, int maxLength)
{
    auto* e = make_control<TEdit>(parent, name, l, t, w, 21);
    e->setText(QLatin1String(text));
    e->setNumbersOnly(true);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    e->setAlignment(taRightJustify);
    return e;
}

// The designation of the part a kind places, as the window's caption and
// the grid's title name it.
QString framepart_designation(int kind)
{
    switch (kind) {
    case fpkBeamBracket: return fp::kBeamBracket;
    case fpkEndAdapter:
    case fpkEndAdapterA:
    case fpkEndAdapterE: return fp::kConnector80;
    case fpkRailAdapter: return fp::kRailAdapter;
    default: return input::text(288) + fp::kHolderSuffix;
    }
}

// The rail's and the profile's length, named as the user reads them beside
// the fields ("Montageschiene L").
std::vector<DialogNumber> length_numbers(TdatenmodulTrastel* f)
{
    const auto name = [](TPanel* label) {
        return [label] {
            QString n = label->caption().trimmed();
            if (n.endsWith(QLatin1Char('=')))
                n.chop(1);
            return n.trimmed();
        };
    };
    return {{f->Edit3, name(f->Panel8), frame_part_length_limits()},
            {f->Edit4, name(f->Panel9), frame_part_length_limits()}};
}


// The frame profile already in the construction (its designation), empty when none.
QString framepart_profile_in_construction()
{
    TADOQuery& ohne = input::ohne();
    const int keep = ohne.RecNo();
    QString found;
    for (ohne.First(); !ohne.Eof() && found.isEmpty(); ohne.Next()) {
        const QString b = ohne.FieldByName(QStringLiteral("Bauteil")).AsString();
        if (fp::is_frame_profile(b))
            found = fp::is_profile80(b) ? fp::kProfile80 : b;
    }
    if (keep > 0)
        ohne.setRecNo(keep);
    return found;
}

}  // namespace

TdatenmodulTrastel::TdatenmodulTrastel()
{
    setObjectName(QStringLiteral("datenmodulTrastel"));
    setCaption(QStringLiteral("Auswahl Trastel"));
    setClientWidth(330);
    setClientHeight(420);
    setBorderStyle(bsToolWindow);

    Lage = make_control<TSpeedButton>(this, "Lage", 250, 4, 36, 32);
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(QStringLiteral("Lage"));
    SpeedButton1 = make_control<TSpeedButton>(this, "SpeedButton1", 290, 4, 32, 32);
    // It turns the part as "Lage" does, and shows that it turns.
    SpeedButton1->setGlyph(store_picture(QStringLiteral("IM_Drehen"), 22, 22));
    Label16 = make_control<TLabel>(this, "Label16", 8, 8, 80, 18);
    Label16->setCaption(QStringLiteral(" Bezeichnung"));
    Edit6 = make_control<TEdit>(this, "Edit6", 90, 6, 150, 21);
    Edit6->setMaxLength(10);

    DBGrid1 = make_control<TDBGrid>(this, "DBGrid1", 8, 42, 314, 220);
    TColumn& c0 = DBGrid1->Columns.Add();
    c0.FieldName = QStringLiteral("Profil");
    c0.Title.Caption = QStringLiteral("Profil");
    c0.Width = 140;
    TColumn& c1 = DBGrid1->Columns.Add();
    c1.FieldName = QStringLiteral("Artikelnummer");
    c1.Title.Caption = QStringLiteral("Artikelnummer");
    c1.Width = 88;
    DBGrid1->LayoutChanged();
    if (DataModule1)
        DBGrid1->setDataSource(DataModule1->ADODataSource_SM);

    Panel4 = make_control<TPanel>(this, "Panel4", 8, 268, 314, 26);
    Panel4->setCaption(QString());
    Panel8 = make_control<TPanel>(Panel4, "Panel8", 0, 2, 150, 22);
    Panel8->setCaption(QStringLiteral("Montageschiene L="));
    // The lengths take the whole typed text, as the positions below do: a
    // digits-only rule and a limit of three characters made "1,2,3" a rail
    // of 123 mm and "1000" one of 100 mm. The check on leaving the field
    // reads what was typed and refuses what is no length of 1 to 500 mm.
    Edit3 = framepart_edit(Panel4, "Edit3", "500", 152, 2, 50, 0);
    ComboBox2 = make_control<TComboBox>(Panel4, "ComboBox2", 206, 2, 106, 22);
    ComboBox2->items().Add(fp::kRailSingle);
    ComboBox2->items().Add(fp::kRailDouble);
    ComboBox2->setItemIndex(0);
    Panel2 = make_control<TPanel>(this, "Panel2", 8, 298, 314, 26);
    Panel2->setCaption(QString());
    Panel9 = make_control<TPanel>(Panel2, "Panel9", 0, 2, 150, 22);
    Panel9->setCaption(QStringLiteral("Trastel Trägerprofil L="));
    Edit4 = framepart_edit(Panel2, "Edit4", "500", 152, 2, 50, 0);
    ComboBox1 = make_control<TComboBox>(Panel2, "ComboBox1", 206, 2, 106, 22);
    ComboBox1->items().Add(fp::kProfile80);
    ComboBox1->setItemIndex(0);

    Label1 = make_control<TLabel>(this, "Label1", 8, 334, 80, 18);
    Label1->setCaption(QStringLiteral("Koordinate"));
    // The position takes the whole typed text: a length limit would cut
    // "1000005" into 100000, a different number taken without a word; the
    // shared check refuses what lies outside the drawing and names it.
    Edit1 = framepart_edit(this, "Edit1", "0", 90, 332, 70, 0);
    Edit2 = framepart_edit(this, "Edit2", "0", 166, 332, 70, 0);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 8, 362, 150, 28);
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    BitBtn2 = make_control<TBitBtn>(this, "BitBtn2", 166, 362, 100, 28);
    BitBtn2->setVisible(false);
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 400, 330, 20);
    StatusBar1->setAlign(alBottom);
    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 1, 1);
    Panel1->setVisible(false);
    Panel1->setTag(-1);
    Panel10 = make_control<TPanel>(this, "Panel10", 0, 0, 1, 1);
    Panel10->setVisible(false);
    ansicht = make_control<TPanel>(this, "ansicht", 0, 0, 1, 1);
    ansicht->setVisible(false);

    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { LageClick(s); };
    Edit3->OnChange = [this](TObject* s) { Edit3Change(s); };
    Edit4->OnChange = [this](TObject* s) { Edit3Change(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
    remember_on_entry(position_numbers(Edit1, Edit2));
    for (const DialogNumber& f : length_numbers(this))
        guard_number_field(f.edit, f.name, f.limits);
}

void TdatenmodulTrastel::FormActivate(TObject*)
{
    const bool small = Screen && Screen->pixelsPerInch() * 4 == 96 * 5;
    Font().setSize(small ? 7 : 8);
    // Activated again while open (the desktop hands the activation back, a
    // language switch repaints the words), the window keeps its part,
    // orientation and fields as the user or a change left them; opening it,
    // a change being prepared or another kind of part armed sets them up.
    const bool setUp = opens_now(this) || Panel10->tag() > 0 || shownKind != tag();
    if (setUp) {
        shownKind = tag();
        changing_ = Panel10->tag() > 0;
        set_up_part();
    }
    show_words();
    Panel10->setTag(0);
    if (setUp) {
        Lage->setTag(-1);
        LageClick(Lage);
    }
    int placed = ansicht->tag();
    input::place_beside_editor(this, placed);
    ansicht->setTag(placed);
    if (setUp)
        Edit3Change(Edit3);
}

// The fields and the catalogue of the armed kind of part.
void TdatenmodulTrastel::set_up_part()
{
    Edit3->setText(QStringLiteral("500"));
    Edit4->setText(QStringLiteral("500"));
    Edit1->setReadOnly(false);
    Edit2->setReadOnly(false);
    const int kind = tag();
    const int c = input::konstruk();
    const bool fresh = !changing_;
    if ((kind == fpkHolder || kind == fpkEndAdapterA) && c == 0 && fresh)
        Edit1->setReadOnly(true);
    if (kind == fpkBeamBracket && c == 0)
        Edit1->setReadOnly(true);
    if (kind == fpkEndAdapterA && c >= 1 && fresh)
        Edit2->setReadOnly(true);
    Panel4->setVisible(kind == fpkRailAdapter);
    Panel2->setVisible(kind == fpkEndAdapter || kind == fpkEndAdapterE);

    // Holders and angled adapters fit only the 80 profile.
    const QString profile = framepart_profile_in_construction();
    const bool other80 = !profile.isEmpty() && profile != fp::kProfile80;
    QString sql;
    bool enabled = true;
    switch (kind) {
    case fpkHolder:
        sql = other80 ? QStringLiteral("select * from trastel_wbd where Sortierung > 60")
                      : QStringLiteral("select * from trastel_wbd where Sortierung < 10");
        enabled = !other80;
        break;
    case fpkBeamBracket:
        sql = (c == 0 && !profile.isEmpty()) ? QStringLiteral("select * from trastel_wbd where Sortierung > 60")
                                             : QStringLiteral("select * from trastel_wbd where Sortierung > 19 and Sortierung <30");
        break;
    case fpkEndAdapterA:
        sql = (c == 0 && other80) ? QStringLiteral("select * from trastel_wbd where Sortierung > 60")
                                  : QStringLiteral("select * from trastel_wbd where Sortierung = 31");
        enabled = !(c == 0 && other80);
        break;
    default: sql = QStringLiteral("select * from trastel_wbd where Sortierung = %1").arg(kind); break;
    }
    if (DataModule1) {
        TADOQuery* q = DataModule1->ADOQuery_SM;
        q->Close();
        DataModule1->ADOConnection_SM->setConnected(false);
        q->SQL.Clear();
        BitBtn1->setEnabled(enabled);
        q->SQL.Add(sql);
        DataModule1->ADOConnection_SM->setConnected(true);
        q->Open();
        q->setSort(QStringLiteral("Sortierung"));
    }
    if (c == 0)
        Edit2->setText(input::lage0_text());
}

void TdatenmodulTrastel::show_words()
{
    const int kind = tag();
    const QString designation = framepart_designation(kind);
    if (kind == fpkHolder)
        DBGrid1->Columns.Items(0).Title.Caption = input::text(288);
    setCaption(input::text(changing_ ? 698 : 368) + QLatin1Char(' ') + designation);
    if (kind != fpkHolder)
        DBGrid1->Columns.Items(0).Title.Caption = designation;
    BitBtn1->setCaption(input::text(changing_ ? 366 : 365));
    DBGrid1->Columns.Items(1).Title.Caption = input::text(369);
    DBGrid1->LayoutChanged();
    Label1->setCaption(input::text(362));
    Label16->setCaption(QLatin1Char(' ') + input::text(43));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(input::text(503));
    Panel8->setCaption(input::text(185) + QStringLiteral(" L="));
    Panel9->setCaption(QStringLiteral("Trastel ") + input::text(703) + QStringLiteral(" L="));
}

void TdatenmodulTrastel::LageClick(TObject*)
{
    LageInput in;
    in.tag = Lage->tag();
    in.kind = tag();
    in.c = input::konstruk();
    if (datenformular) {
        for (int i = 0; i < datenformular->ListBox1->items().Count(); ++i)
            in.framePartLines << datenformular->ListBox1->items()[i];
        in.limit = StrToIntDef(datenformular->Edit18->text().trimmed(), 1);
        in.rightWallX = datenformular->Edit2->text();
        in.ceilingY = datenformular->Edit3->text();
        in.floorY = datenformular->Edit4->text();
    }
    in.lage0 = input::lage0_text();
    in.lagex0 = input::lagex0_text();
    const LageResult r = lage_step(in);
    Lage->setTag(r.tag);
    frame_orientation_glyph(Lage, frame_orientation_picture(r.tag));
    if (r.presetX)
        Edit1->setText(r.x);
    if (r.presetY)
        Edit2->setText(r.y);
}

void TdatenmodulTrastel::Edit3Change(TObject*)
{
    // Both lengths must be valid: a rail length out of range is not written either.
    const FramePartLengths l = frame_part_lengths(Edit3->text(), Edit4->text());
    Edit3->setColor(l.railValid ? clWindow : clRed);
    Edit4->setColor(l.profileValid ? clWindow : clRed);
    BitBtn1->setEnabled(l.buttonEnabled());
}

void TdatenmodulTrastel::BitBtn1Click(TObject*)
{
    // The part it was opened to change is gone: said, nothing written.
    if (element_change::gone(this))
        return;
    // The position and the length the kind shows as the shared check
    // refuses them; the profile's least length of 100 mm for a new part is
    // the frame part's own rule below.
    std::vector<DialogNumber> numbers = position_numbers(Edit1, Edit2);
    for (const DialogNumber& f : length_numbers(this))
        numbers.push_back(f);
    if (!accept_numbers(numbers))
        return;
    TADOQuery& ohne = input::ohne();
    const int c = input::konstruk();
    FramePartInput in;
    in.kind = tag();
    in.x = Edit1->text();
    in.y = Edit2->text();
    in.designation = Edit6->text();
    in.railLength = Edit3->text();
    in.profileLength = Edit4->text();
    in.doubleRail = ComboBox2->itemIndex() == 1;
    in.orientation = Lage->tag();
    in.kurzzeichen = in.kind == fpkHolder ? input::text(288) + fp::kHolderSuffix : framepart_designation(in.kind);
    in.change = Panel1->tag() > 0 || element_change::bound(this);
    FramePlacementEnv env;
    env.c = c;
    env.lage0 = input::lage0_text();
    env.lagex0 = input::lagex0_text();
    if (datenformular) {
        env.rightWallX = datenformular->Edit2->text();
        env.ceilingY = datenformular->Edit3->text();
    }
    std::vector<PlacedPart> rows;
    const int keep = ohne.RecNo();
    for (ohne.First(); !ohne.Eof(); ohne.Next()) {
        auto n = [&](const char* f) { return ohne.FieldByName(QLatin1String(f)).AsFloat(); };
        rows.push_back({ohne.FieldByName(QStringLiteral("LK")).AsString(),
                        ohne.FieldByName(QStringLiteral("Text02")).AsString(), n("X1"), n("Y1"), n("Richtung")});
    }
    if (keep > 0)
        ohne.setRecNo(keep);
    const FramePartDecision d =
        decide_frame_part(in, frame_part_catalogue_row(DataModule1->ADOQuery_SM), env, rows, QStringLiteral("WBD41"));
    switch (d.refusal) {
    case FramePartRefusal::Occupied:
        input::message(input::text(927), 360);
        break;
    case FramePartRefusal::ProfileLength:
        // Refused with its reason; the window stays for a corrected length.
        input::message(QStringLiteral("Trastel ") + input::text(703) + QStringLiteral(" L = 100 ... 500 mm"), 360);
        return;
    case FramePartRefusal::BadLength:
        input::message(input::text(185) + QStringLiteral(" / ") + input::text(703) + QStringLiteral(" L = 1 ... 500 mm"),
                       360);
        return;
    case FramePartRefusal::BadPosition:
        input::message(input::text(362) + QStringLiteral(" x, y ?"), 360);
        return;
    case FramePartRefusal::None:
        if (const int record = in.change ? frame_change_record(this, changeId, Panel1->tag()) : 0;
            !in.change || record > 0)
            post_row(&ohne, d.row, record);
        if (ZelPlan)
            ZelPlan->NeuzeichnenClick(nullptr);
        break;
    }
    const bool change = in.change;
    Panel1->setTag(-1);
    changeId = 0;
    input::end_placement();
    if (change) {
        Close();
        input::refresh_after_change();
    }
    if (DBTeile)
        DBTeile->Button2Click(nullptr);
    input::mark_changed();
    Close();
    input::sort_ohne();
}

void TdatenmodulTrastel::FormClose(TObject*)
{
    Panel10->setTag(0);
    input::end_placement();
    if (DataModule1) {
        DataModule1->ADOQuery_SM->Close();
        DataModule1->ADOConnection_SM->setConnected(false);
    }
}
