#pragma once
// Creates the catalogue program's seven windows in their order: the main
// window, the data module, the special pipe dialog, the about box, the
// special beam dialog and the two hidden stores.
void create_catalogue_forms();
