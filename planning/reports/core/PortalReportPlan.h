#pragma once
// What a frame-portal report prints: the rows of its data sets, the pages
// of its template and the scales of its pictures, from plain inputs. The
// report command reads the windows, asks these and sets the report up.
#include <QString>

#include <map>

// Levels of a portal with n anchor lines (2, 4, 6 -> 1, 2, 3); 0 for a
// portal that was not calculated.
int portal_level_count(int anchors);

struct PortalDataSetInput {
    int anchors = 0;          // n: lines of the anchor list
    int pointLoads = 0;       // lines of the point-load list
    int distributedLoads = 0; // lines of the distributed-load list
    bool partsListMode = false;
    bool orderListTicked = true;  // the print range's order-list item
    int sawRows = 2;          // rows of the portal's parts list (PortalPartsList)
    int orderRows = 4;
};

struct PortalDataSetCounts {
    int pu01 = 0, pu02 = 0, pusl = 0, st = 0, be = 0, pu03 = 0;
};

// frxUser_PU01 1 (0 in parts-list mode); PU02 and PUSL the list lines; ST
// and BE the rows of the parts list, as the parts window shows them; PU03
// 1. A portal not calculated has
// no saw-length or order rows; outside parts-list mode an unticked order
// list has none either.
PortalDataSetCounts portal_data_set_counts(const PortalDataSetInput& in);

struct PortalPageInput {
    int anchors = 0;
    bool limitsExceeded = false;  // warnings present and shown
    bool partsListMode = false;
    bool customerEdition = false;
};

// Template pages of the portal reports by index: 1 and 2 the covers of the
// standard and the customer edition, 3 to 10 the results (8 and 9 the
// diagrams of levels 2 and 3, 10 the order list), 11 to 16 the pages of a
// construction beyond its limits. The map holds every page the rules set;
// pages not in it keep the template's setting.
std::map<int, bool> portal_page_visibility(const PortalPageInput& in);

// Scales in pixels per mm of the overview, the level diagrams and the post
// diagrams.
double portal_overview_scale(int span, int postHeight);
double portal_level_scale(int span);
double portal_post_scale(int postHeight);

// The PDF proposal for a construction file: the dots of its base name
// become "_", then ".pdf" ("/d/Daten.alt/Bau.stk" -> "/d/Daten.alt/Bau_stk.pdf").
QString portal_pdf_proposal(const QString& constructionPath);
// The title of the PDF: the bare file name followed by ".pdf".
QString portal_pdf_title(const QString& constructionPath);
