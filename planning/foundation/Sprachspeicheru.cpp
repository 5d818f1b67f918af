/*
 * Builds, from one table, a row of caption panels and list boxes and fills each box from the
 * program's text store. A single loop over the table creates the controls, copies the rows of the
 * list with the same index and stores the box in its member. The store may be missing or a single
 * list may fail to read; the window is still built completely, with empty boxes in those places.
 * Connecting the language sources is the last step.
 */
#include "Sprachspeicheru.h"

#include "FoundationRoutines.h"
#include "TextLookup.h"
#include "TextStore.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

FormRef<Tsprachspeicher> sprachspeicher;

namespace {

struct ListDef {
    // A pointer to member, so that the constructor's loop can set fifteen separately named fields
    // without naming them one by one.
    TListBox* Tsprachspeicher::*box;
    const char* name;
    const char* caption;
};

// In the order of the store's lists (TextStore::List).
const ListDef lists[TextStore::list_count] = {
    {&Tsprachspeicher::ListBoxDE, "ListBoxDE", "Deutsch"},
    {&Tsprachspeicher::ListBoxGB, "ListBoxGB", "GB"},
    {&Tsprachspeicher::ListBoxPL, "ListBoxPL", "PL"},
    {&Tsprachspeicher::ListBoxIT, "ListBoxIT", "IT"},
    {&Tsprachspeicher::ListBoxRU, "ListBoxRU", "RU"},
    {&Tsprachspeicher::ListBoxCZ, "ListBoxCZ", "CZ"},
    {&Tsprachspeicher::ListBoxFR, "ListBoxFR", "FR"},
    {&Tsprachspeicher::ListBoxLV, "ListBoxLV", "LV"},
    {&Tsprachspeicher::ListBoxHU, "ListBoxHU", "HU"},
    {&Tsprachspeicher::ListBoxSP, "ListBoxSP", "SP"},
    {&Tsprachspeicher::ListBox_Slowakei, "ListBox_Slowakei", "Slowakei"},
    {&Tsprachspeicher::ListBox_Slowenien, "ListBox_Slowenien", "Slowenien"},
    {&Tsprachspeicher::ListBoxNL, "ListBoxNL", "NL"},
    {&Tsprachspeicher::ListBoxNO, "ListBoxNO", "NO"},
    {&Tsprachspeicher::ListBoxPO, "ListBoxPO", "PO"},
};

}

Tsprachspeicher::Tsprachspeicher()
{
    setObjectName(QStringLiteral("sprachspeicher"));
    setCaption(QStringLiteral("sprachspeicher"));
    setClientWidth(15 * 120);
    setClientHeight(300);

    const TextStore* store = nullptr;
    try {
        store = &program_text_store();
    } catch (const std::exception&) {
        // Without its lists the store stays empty; the first lookup reports why.
    }
    // The index i picks the table row, the store's list and the column alike, so a table row out
    // of order would put texts under the wrong caption.
    for (int i = 0; i < TextStore::list_count; ++i) {
        auto* caption = new TPanel(this);
        caption->setObjectName(QStringLiteral("Panel") + QString::number(i + 1));
        caption->setCaption(QString::fromUtf8(lists[i].caption));
        // Columns are 120 apart and 118 wide, which leaves a gap of 2; the last one, i = 14,
        // starts at 1680 and ends at 1798, inside the width of 1800.
        caption->setBounds(i * 120, 0, 118, 21);
        auto* box = new TListBox(this);
        box->setObjectName(QString::fromLatin1(lists[i].name));
        box->setBounds(i * 120, 22, 118, 278);
        if (store) {
            TStringList rows;
            rows.setText(QString());
            try {
                for (const QString& row : store->rows(i))
                    rows.Add(row);
            } catch (const std::exception&) {
                // A list that does not read stays empty here; the first
                // lookup in its language reports why.
            }
            box->items().Assign(rows);
        }
        // Done for every row, even when nothing could be read, because the members have no initial
        // value of their own.
        this->*lists[i].box = box;
    }
    install_language_sources();
}
