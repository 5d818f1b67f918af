/*
 * Lets the user describe a beam of his own and stores it as one record in the special beam list.
 * The edits hold the only copy of the input: record_of_edits gathers them with the chosen
 * material's values, and both the timer, which enables the accept button, and the click work from
 * that record. A click passes through the number check of each field, the usability check, the
 * check of the designation and accept_beam before the main window changes the list. The language
 * texts put on later replace the German captions given here.
 */
#include "Sondertraeger.h"

#include "Buttons.h"
#include "CatalogueText.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "HMkatalog.h"
#include "Katalogtexte.h"
#include "OwnListNumbers.h"
#include "UserLists.h"
#include "StdCtrls.h"
#include "rohrben.h"
#include "speicherkat.h"

TSondertraeger* Sondertraeger = nullptr;

TSondertraeger::TSondertraeger()
{
    setObjectName(QStringLiteral("Sondertraeger"));
    setCaption(QStringLiteral("Sondertr\u00E4ger"));
    setClientWidth(469);
    setClientHeight(202);
    setPosition(poScreenCenter);
    setBorderIcons(biSystemMenu);
    setBorderStyle(bsDialog);
    setTop(Screen ? Screen->height() / 2 : 0);

    Label1 = make_control<TLabel>(this, "Label1", 10, 12, 90, 16, QStringLiteral("Bezeichnung"));
    Edit1 = make_control<TEdit>(this, "Edit1", 100, 8, 200, 21);
    Edit1->setMaxLength(25);
    Edit1->setText(QStringLiteral("Sondertr\u00E4ger"));
    RadioGroup1 = make_control<TRadioGroup>(this, "RadioGroup1", 10, 38, 449, 42, QStringLiteral("Werkstoff"));
    RadioGroup1->setColumns(4);
    // Items are added in the order of the material table, so an item's index is also its row
    // there; record_of_edits relies on this.
    for (int i = 0; i < special_beam_material_count; ++i)
        RadioGroup1->items().Add(QLatin1String(special_beam_materials()[i].name));
    RadioGroup1->setItemIndex(0);

    Bevel1 = make_control<TBevel>(this, "Bevel1", 10, 86, 449, 70);
    // Builds one row of label, edit and unit and hands back the edit. From left 16 the edit spans
    // 98 to 168 and the unit starts at 172; the labels sit 3 pixels lower to line up with the text
    // in the edit.
    auto number = [this](const char* edit, const char* label, const char* unit, const QString& caption,
                         const QString& unitText, int left, int top, TLabel** labelOut, TLabel** unitOut) {
        *labelOut = make_control<TLabel>(this, label, left, top + 3, 80, 16, caption);
        auto* e = make_control<TEdit>(this, edit, left + 82, top, 70, 21);
        e->setAlignment(taRightJustify);
        e->setText(QStringLiteral("0"));
        *unitOut = make_control<TLabel>(this, unit, left + 156, top + 3, 40, 16, unitText);
        return e;
    };
    // The edits' numbers do not follow their places: Edit6 is the weight, Edit5 Wpl,y, Edit3 Wy
    // and Edit4 Iy.
    Edit6 = number("Edit6", "Label10", "Label11", QStringLiteral("Gewicht ="), QStringLiteral("kg/m"), 16, 94,
                   &Label10, &Label11);
    Edit5 = number("Edit5", "Label8", "Label9", QStringLiteral("Wpl,y ="), QStringLiteral("cm^3"), 16, 124,
                   &Label8, &Label9);
    Edit3 = number("Edit3", "Label4", "Label5", QStringLiteral("Wy ="), QStringLiteral("cm^3"), 240, 94, &Label4,
                   &Label5);
    Edit4 = number("Edit4", "Label6", "Label7", QStringLiteral("Iy ="), QStringLiteral("cm^4"), 240, 124, &Label6,
                   &Label7);

    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 224, 166, 115, 27, QStringLiteral("\u00DCbernehmen"));
    // Disabled until Timer1Timer finds usable values; the zeros set above are not.
    BitBtn1->setEnabled(false);
    BitBtn2 = make_control<TBitBtn>(this, "BitBtn2", 344, 166, 115, 27, QStringLiteral("Abbruch"));
    Button2 = make_control<TButton>(this, "Button2", 10, 166, 150, 27, QStringLiteral("Speichern Sondertr\u00E4ger"));
    Button2->Hide();
    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->DefaultExt = QStringLiteral("sdba");
    SaveDialog1->FileName = QStringLiteral("*.sdba");
    SaveDialog1->Filter = QStringLiteral("Sondertr\u00E4ger|*.sdba");
    Timer1 = new TTimer(this);
    Timer1->setInterval(1000);

    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    BitBtn1->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) { BitBtn1KeyUp(s, k, sh); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    for (TEdit* e : {Edit3, Edit4, Edit5, Edit6})
        e->OnKeyPress = [this](TObject* s, QChar& k) { Edit6KeyPress(s, k); };
    // Must come after the edits and labels are made, because numbers() hands out pointers to them.
    for (const OwnListNumber& f : numbers())
        bind_own_list_number(f);
    Timer1->setEnabled(true);
    // The values shown follow the edits from the first moment, not only from
    // the timer's next tick.
    OnShow = [this](TObject* s) { Timer1Timer(s); };
}

// Each name is a function that reads its label when asked, so a message uses the caption of the
// language then in use. The pointers are good as long as the dialog lives.
std::vector<OwnListNumber> TSondertraeger::numbers() const
{
    auto name = [](const TLabel* label) { return [label] { return own_list_number_name(label->caption()); }; };
    return {{Edit6, name(Label10), {0, 10000, true, false, QStringLiteral("kg/m")}},
            {Edit5, name(Label8), {0, 1000000, true, false, QStringLiteral("cm^3")}},
            {Edit3, name(Label4), {0, 1000000, true, false, QStringLiteral("cm^3")}},
            {Edit4, name(Label6), {0, 100000000, true, false, QStringLiteral("cm^4")}}};
}

bool TSondertraeger::values_usable() const
{
    // A value the list would write as "0.00" is refused like 0: the list
    // could not be read whole again. The designation is checked apart, with
    // its own message.
    SpecialBeamRecord numbers = record_of_edits();
    // Stands in for the typed name, so that an empty or unsuitable designation does not disable
    // the button but gets its message at the click.
    numbers.designation = QStringLiteral("-");
    return special_beam_record_reads_back(numbers);
}

SpecialBeamRecord TSondertraeger::record_of_edits() const
{
    // With no material chosen the first row of the table is taken.
    const int i = RadioGroup1->itemIndex() >= 0 ? RadioGroup1->itemIndex() : 0;
    const SpecialBeamMaterial& m = special_beam_materials()[i];
    // The order here is weight, Wy, Wpl,y, Iy, unlike numbers(), where Wpl,y comes second. Yield
    // strength and E are never typed; they come from the material's row.
    return {Edit1->text(),
            own_list_number_value(Edit6),
            QLatin1String(m.name),
            own_list_number_value(Edit3),
            own_list_number_value(Edit5),
            own_list_number_value(Edit4),
            m.fy,
            m.E};
}

// Runs once a second, when the dialog is shown and again at the click, so the button follows the
// edits without a change handler on each.
void TSondertraeger::Timer1Timer(TObject*)
{
    BitBtn1->setEnabled(values_usable());
}

void TSondertraeger::BitBtn1Click(TObject*)
{
    // Stops at the first refused field, so the user gets one message at a time. That field already
    // has its previous value back, and the dialog stays open.
    for (const OwnListNumber& f : numbers())
        if (!accept_own_list_number(f))
            return;
    // Checked at the click: the timer's state may be up to a second old.
    Timer1Timer(this);
    if (!values_usable())
        return;
    if (!special_list_text_allowed(Edit1->text())) {
        Application->MessageBox(lookup_catalogue_text(1254, 0), caption(), MB_OK | MB_ICONERROR);
        return;
    }
    // The same string is judged and then stored, so what was accepted is exactly what reaches the
    // list.
    const QString record = special_beam_record(record_of_edits());
    // A beam the planning program would refuse to place is not stored.
    if (!accept_beam(record))
        return;
    TStrings& list = speicherkat->MemoSonder1->lines();
    // The button's tag is the row being changed, counted from 1: a tag of 3 means list[2]. With 0,
    // or a row past the end, old stays empty and no existing record is named.
    const int k = HMkatalog->Button1->tag();
    // The record shown in the row being changed; the change is made on the file.
    std::optional<QString> old;
    if (k > 0 && k - 1 < list.Count())
        old = list[k - 1];
    HMkatalog->change_special_list(false, old, record);
    HMkatalog->CategoryPanel28Expand(this);
    setModalResult(mrOk);
    Close();
}

bool TSondertraeger::accept_beam(const QString& record)
{
    const SpecialBeamJudgement j = judge_special_beam_record(record);
    if (!j.refused)
        return true;
    // Indexed by the refused value, so the rows must keep the order of that enumeration: weight,
    // Wy, Wpl,y, Iy, E. E has no field in this dialog; it is named by its letter and no field gets
    // the focus.
    const std::pair<TLabel*, TEdit*> fields[special_beam_value_count] = {
        {Label10, Edit6}, {Label4, Edit3}, {Label8, Edit5}, {Label6, Edit4}, {nullptr, nullptr}};
    const auto& [label, edit] = fields[int(*j.refused)];
    const QString name = label ? own_list_number_name(label->caption()) : QStringLiteral("E");
    Application->MessageBox(special_beam_refusal([](int n) { return lookup_catalogue_text(n, 0); }, name, j, j.text),
                            caption(), MB_OK | MB_ICONWARNING);
    if (edit)
        edit->SetFocus();
    return false;
}

void TSondertraeger::BitBtn2Click(TObject*)
{
    setModalResult(mrCancel);
    Close();
}

void TSondertraeger::BitBtn1KeyUp(TObject*, int& Key, TShiftState)
{
    // Enter obeys the button's state, since this path calls the click handler directly; Escape
    // cancels at any time.
    if (Key == VK_RETURN && BitBtn1->enabled())
        BitBtn1Click(this);
    else if (Key == VK_ESCAPE)
        BitBtn2Click(this);
}

// Serves all four number edits, not only the one it is named after.
void TSondertraeger::Edit6KeyPress(TObject*, QChar& Key)
{
    special_number_key_filter(Key);
}

void TSondertraeger::Button2Click(TObject*)
{
    save_working_list_as(SaveDialog1);
}
