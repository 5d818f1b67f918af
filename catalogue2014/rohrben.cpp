/*
 * Runs the dialog in which the user enters a special pipe and stores it as one record of the pipe
 * list. The edits are polled by a timer, which recalculates section values and weights, shows them
 * and enables the accept button only for a usable pipe. Accepting checks the numbers, recalculates
 * once more, builds the record and hands it to the catalogue window, which makes the change and
 * refreshes its list. The error panel's caption doubles as the dialog's state: any text in it
 * means the pipe is refused.
 */
#include "rohrben.h"

#include "Buttons.h"
#include "CatalogueText.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "HMkatalog.h"
#include "Katalogtexte.h"
#include "PipeValues.h"
#include "OwnListNumbers.h"
#include "UserLists.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "speicherkat.h"

#include <QFileInfo>

Trohrben* rohrben = nullptr;

void special_number_key_filter(QChar& key)
{
    // Digits, both separators (the user's format groups thousands with the
    // one and writes decimals with the other) and "-", which the check then
    // judges; control keys pass. Blanks and letters cannot be part of a
    // number.
    const ushort c = key.unicode();
    const bool kept = c < 32 || (c >= '0' && c <= '9') || c == ',' || c == '.' || c == '-';
    if (!kept)
        key = QChar(0);
}

void save_working_list_as(TSaveDialog* dialog)
{
    // Beside the list itself, in the user's own folder.
    dialog->InitialDir = QFileInfo(HMkatalog->special_list_write_path(true)).absolutePath();
    if (!dialog->Execute())
        return;
    // A failed write raises, so the message on the next line appears only after the list has been
    // written.
    speicherkat->MemoSonder1->lines().SaveToFile(dialog->FileName);
    Application->MessageBox(lookup_catalogue_text(755, 0), QString(), MB_OK);
}

Trohrben::Trohrben()
{
    setObjectName(QStringLiteral("rohrben"));
    setCaption(QStringLiteral("Sonderrohre"));
    setClientWidth(552);
    setClientHeight(271);
    setPosition(poScreenCenter);
    setBorderIcons(biSystemMenu);
    setBorderStyle(bsDialog);

    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 552, 24);
    Panel1->Font().setColor(clRed);
    Panel1->setCaption(QString());
    auto edit = [this](const char* name, int top, int width, int maxLength, const QString& text, bool right) {
        auto* e = make_control<TEdit>(this, name, 150, top, width, 21);
        e->setMaxLength(maxLength);
        if (right)
            e->setAlignment(taRightJustify);
        e->setText(text);
        return e;
    };
    Label1 = make_control<TLabel>(this, "Label1", 10, 40, 140, 16, QStringLiteral("Rohrdurchmesser [mm]"));
    Edit1 = edit("Edit1", 36, 80, 10, QStringLiteral("0"), true);
    Label2 = make_control<TLabel>(this, "Label2", 10, 68, 140, 16, QStringLiteral("Wanddicke [mm]"));
    Edit2 = edit("Edit2", 64, 80, 10, QStringLiteral("0"), true);
    Label3 = make_control<TLabel>(this, "Label3", 10, 96, 140, 16, QStringLiteral("Rohrbezeichnung"));
    // The limit of 20 equals the number of designation characters the list's sort key uses, so no
    // part of a typed name is ignored in sorting.
    Edit3 = edit("Edit3", 92, 130, 20, QStringLiteral("Rohr"), false);
    Label4 = make_control<TLabel>(this, "Label4", 10, 124, 140, 16, QStringLiteral("DIN"));
    Edit4 = edit("Edit4", 120, 130, 0, QString(), false);
    RadioGroup1 = make_control<TRadioGroup>(this, "RadioGroup1", 10, 150, 270, 75, QStringLiteral("Material"));
    RadioGroup1->setColumns(2);
    // The order is part of the file format: the item's position is stored as the record's material
    // index, 0 for steel to 4 for plastic. New materials can only go at the end.
    for (const char* m : {"Stahl", "Edelstahl", "Kupfer", "CuNiFe", "Kunststoff"})
        RadioGroup1->items().Add(QString::fromUtf8(m));
    RadioGroup1->setItemIndex(0);

    GroupBox1 = make_control<TGroupBox>(this, "GroupBox1", 300, 32, 240, 193, QStringLiteral("Eigenschaften"));
    auto value = [this](const char* name, const char* label, const QString& caption, int top) {
        auto* l = make_control<TLabel>(GroupBox1, label, 10, top + 3, 110, 16, caption);
        auto* p = make_control<TPanel>(GroupBox1, name, 125, top, 100, 22);
        p->setBevelOuter(bvLowered);
        p->setAlignment(taRightJustify);
        p->setCaption(QString());
        return std::make_pair(l, p);
    };
    std::tie(Label5, Panel4) = value("Panel4", "Label5", QStringLiteral("Ix [cm^4]"), 22);
    std::tie(Label6, Panel5) = value("Panel5", "Label6", QStringLiteral("Wx [cm^3]"), 50);
    Label8 = make_control<TLabel>(GroupBox1, "Label8", 10, 84, 200, 16, QStringLiteral("Gewicht [kg]"));
    // The panel numbers run against the layout: Panel7 is the upper one and takes the dry weight,
    // Panel6 below it the wet weight.
    std::tie(Label9, Panel7) = value("Panel7", "Label9", QStringLiteral("ohne Wasser"), 104);
    std::tie(Label10, Panel6) = value("Panel6", "Label10", QStringLiteral("mit Wasser"), 132);

    Button1 = make_control<TButton>(this, "Button1", 300, 236, 115, 27, QStringLiteral("\u00DCbernehmen"));
    BitBtn2 = make_control<TBitBtn>(this, "BitBtn2", 425, 236, 115, 27, QStringLiteral("Abbruch"));
    Button2 = make_control<TButton>(this, "Button2", 10, 236, 150, 27, QStringLiteral("Speichern Rohrtabelle"));
    Button2->Hide();
    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->Title = QStringLiteral("Sonderrohre speichern");
    SaveDialog1->DefaultExt = QStringLiteral("rdba");
    SaveDialog1->FileName = QStringLiteral("*.rdba");
    SaveDialog1->Filter = QStringLiteral("Rohrdatenbank|*.rdba");
    Timer1 = new TTimer(this);
    Timer1->setInterval(1000);

    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Edit1->OnKeyPress = [this](TObject* s, QChar& k) { Edit1KeyPress(s, k); };
    Edit2->OnKeyPress = [this](TObject* s, QChar& k) { Edit1KeyPress(s, k); };
    for (const OwnListNumber& f : numbers())
        bind_own_list_number(f);
    Timer1->setEnabled(true);
    // The values shown follow the edits from the first moment, not only from
    // the timer's next tick.
    OnShow = [this](TObject* s) { Timer1Timer(s); };
}

// Describes the two number edits for binding, checking and error messages. The names are looked up
// from the label captions when needed, so they follow a changed caption. The order counts as well:
// accepting stops at the first refused number, so the diameter is reported before the wall
// thickness.
std::vector<OwnListNumber> Trohrben::numbers() const
{
    const NumberLimits mm{0, 10000, true, false, QStringLiteral("mm")};
    return {{Edit1, [this] { return own_list_number_name(Label1->caption()); }, mm},
            {Edit2, [this] { return own_list_number_name(Label2->caption()); }, mm}};
}

void Trohrben::Timer1Timer(TObject*)
{
    const double D = own_list_number_value(Edit1);
    const double s = own_list_number_value(Edit2);
    const SpecialPipeValues v = special_pipe_values(D, s, RadioGroup1->itemIndex());
    // This caption is the only record of a refusal, read below and in Button1Click, so text 732
    // must not be empty.
    Panel1->setCaption(v.refused ? lookup_catalogue_text(732, 0) : QString());
    const QString f = QStringLiteral("0.00");
    Panel6->setCaption(FormatFloat(f, v.weightWet));
    Panel7->setCaption(FormatFloat(f, v.weightDry));
    Panel5->setCaption(FormatFloat(f, v.Wx));
    Panel4->setCaption(FormatFloat(f, v.Ix));
    Button1->setEnabled(Panel1->caption().isEmpty());
}

void Trohrben::Button1Click(TObject*)
{
    // The values are taken at the click, so the stored section values and
    // weights always belong to the stored diameter and wall.
    for (const OwnListNumber& f : numbers())
        if (!accept_own_list_number(f))
            return;
    // The timer's last tick can be up to a second old, so the error panel may still describe the
    // previous entries.
    Timer1Timer(this);
    if (!Panel1->caption().isEmpty()) {
        Application->MessageBox(lookup_catalogue_text(732, 0), caption(), MB_OK | MB_ICONERROR);
        return;
    }
    // With "A;B" as designation, "B" would land in field 4, where Ix is read, and the record could
    // no longer be read as a pipe.
    if (!special_list_text_allowed(Edit3->text()) || !special_list_text_allowed(Edit4->text())) {
        Application->MessageBox(lookup_catalogue_text(1253, 0), caption(), MB_OK | MB_ICONERROR);
        return;
    }
    const double D = own_list_number_value(Edit1);
    const double s = own_list_number_value(Edit2);
    const int material = RadioGroup1->itemIndex();
    const SpecialPipeValues v = special_pipe_values(D, s, material);
    // Stored as shown: two decimals.
    auto shown = [](double x) { return read_list_number(list_number(x)); };
    const QString record = special_pipe_record({D, s, Edit3->text(), shown(v.Ix), shown(v.Wx),
                                                shown(v.weightDry), shown(v.weightWet), Edit4->text(), material});
    TStrings& list = speicherkat->MemoSonder1->lines();
    // The tag holds the row being changed, counted from 1: a tag of 3 means list[2]. With 0, or a
    // row beyond the end, `old` stays empty and the pipe is added as a new one.
    const int k = HMkatalog->Button1->tag();
    // The record shown in the row being changed; the change is made on the file.
    std::optional<QString> old;
    if (k > 0 && k - 1 < list.Count())
        old = list[k - 1];
    // Comes before the refresh and the closing: if the change raises, neither is reached, so the
    // dialog does not report mrOk for a pipe that was not stored.
    HMkatalog->change_special_list(true, old, record);
    HMkatalog->CategoryPanel26Expand(this);
    setModalResult(mrOk);
    Close();
}

void Trohrben::BitBtn2Click(TObject*)
{
    // The result is set before closing, and the list is left as it was.
    setModalResult(mrCancel);
    Close();
}

void Trohrben::Edit1KeyPress(TObject*, QChar& Key)
{
    special_number_key_filter(Key);
}

void Trohrben::Button2Click(TObject*)
{
    save_working_list_as(SaveDialog1);
}
