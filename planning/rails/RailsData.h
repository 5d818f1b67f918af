#pragma once
// The rail forms' traffic with the shared element query and the catalogue
// queries: rows are written field by field from the core's column lists,
// and a write that fails leaves no row in edit or append state.
#include "ElementRow.h"
#include "RailElement.h"
#include "WallHolders.h"

#include <functional>
#include <vector>

class TDataSet;

// Sets the columns of the current record (in edit or append state).
void write_columns(TDataSet* q, const ElementRow& row);
// Appends a row, or edits record recNo (> 0), writes it and posts; on any
// error the change is cancelled and the error passed on.
void post_row(TDataSet* q, const ElementRow& row, int recNo = 0);
// LK of every row in record order.
std::vector<ExistingElement> existing_elements(TDataSet* q);
// The rail values of the current catalogue record.
RailCatalogueRow rail_of_current(TDataSet* q);
// The wall holders of the construction follow a rail change: every holder
// row is rewritten from the holder of the standard series that carries the
// rail; without one the holders stay as they are.
void rewrite_wall_holders(const QString& rail, int konstruk);
// The holder values of the current row of a holder catalogue query.
HolderCatalogueRow holder_of_current(TDataSet* q);
// Text of the current language.
QString text_of(int n);
// The standard "a spanning member exists" refusal: text 185 + " " + 372, caption 360.
void show_member_refusal();
