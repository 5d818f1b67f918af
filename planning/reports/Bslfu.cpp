/*
 * Builds the chapter selection dialog and keeps its labels in the current language. The check list
 * itself holds the selection: row i stands for chapter i of bslf_chapters(), and no second copy is
 * kept. The constructor fills the rows once, each activation rewrites their texts around the
 * existing ticks, and the buttons set or clear the ticks together or close the window.
 */
#include "Bslfu.h"
#include "BslfChapters.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "FoundationRoutines.h"
#include "TextLookup.h"

#include <QStringList>

#include <algorithm>

FormRef<TBSLF> BSLF;

namespace {

TSpeedButton* bslf_button(QWidget* parent, const char* name, int left, int top, int width, const QString& caption)
{
    auto* b = make_control<TSpeedButton>(parent, name, left, top, width, 25, caption);
    return b;
}

}  // namespace

TBSLF::TBSLF()
{
    setObjectName(QStringLiteral("BSLF"));
    setCaption(QStringLiteral("Brandschutzleitfaden Seitenauswahl"));
    setBorderStyle(bsDialog);
    setPosition(poScreenCenter);
    setClientWidth(473);
    setClientHeight(261);
    Font().setName(QStringLiteral("Tahoma"));

    SpeedButton2 = bslf_button(this, "SpeedButton2", 8, 6, 130, QString::fromUtf8("Alles Auswählen"));
    SpeedButton1 = bslf_button(this, "SpeedButton1", 144, 6, 130, QString::fromUtf8("Auswahl Löschen"));
    Panel1 = make_control<TPanel>(this, "Panel1", 8, 38, 457, 20, QStringLiteral("BSLF"));
    CheckListBox1 = make_control<TCheckListBox>(this, "CheckListBox1", 8, 58, 457, 164);
    for (const QString& label : chapter_labels())
        CheckListBox1->items().Add(label);
    SpeedButton6 = bslf_button(this, "SpeedButton6", 345, 229, 120, QString::fromUtf8("Übernehmen"));

    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    // This button runs SpeedButton3Click, which just closes the window: the ticks already stand in
    // the list, so there is nothing to carry over.
    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

QStringList TBSLF::chapter_labels()
{
    QStringList labels;
    for (const BslfChapter& c : bslf_chapters())
        labels << bslf_chapter_label(c, lookup_text(c.titleText));
    return labels;
}

// The ticks belong to the construction (restored from its file, read by the
// report), so the labels change in place and every tick stays.
void TBSLF::FormActivate(TObject*)
{
    setCaption(lookup_text(1354));
    // The 8 pixels taken off leave a margin inside the button: a 130 wide button gives its text
    // 122.
    for (const auto& [button, text] : {std::pair{SpeedButton2, 1356}, std::pair{SpeedButton1, 1355}, std::pair{SpeedButton6, 365}})
        show_caption_in_width(button, lookup_text(text), button->width() - 8);
    const QStringList labels = chapter_labels();
    bool ticks[bslf_chapter_count] = {};
    // The smaller count keeps the index inside both the list and the ticks array, whichever is
    // longer.
    const int present = std::min(CheckListBox1->items().Count(), bslf_chapter_count);
    for (int i = 0; i < present; ++i)
        ticks[i] = CheckListBox1->checked(i);
    TStrings& items = CheckListBox1->items();
    // Trims surplus rows from the end, so that after the next loop row and chapter numbers agree
    // again.
    while (items.Count() > bslf_chapter_count)
        items.Delete(items.Count() - 1);
    for (int i = 0; i < bslf_chapter_count; ++i) {
        if (i < items.Count())
            items.setStrings(i, labels.at(i));
        else
            items.Add(labels.at(i));
    }
    // The ticks go back after the last text change. Rows just added take the false of the zeroed
    // array: of eleven chapters with nine rows before, rows 9 and 10 end unticked.
    for (int i = 0; i < bslf_chapter_count; ++i)
        CheckListBox1->setChecked(i, ticks[i]);
}

void TBSLF::tick_all(bool ticked)
{
    for (int i = 0; i < CheckListBox1->items().Count(); ++i)
        CheckListBox1->setChecked(i, ticked);
}

void TBSLF::SpeedButton2Click(TObject*)
{
    tick_all(true);
}

void TBSLF::SpeedButton1Click(TObject*)
{
    tick_all(false);
}

void TBSLF::SpeedButton3Click(TObject*)
{
    Close();
}
