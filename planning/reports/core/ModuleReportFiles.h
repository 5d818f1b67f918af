#pragma once
// Names and page rules of the fixed-point module reports that need no
// window: the proposed PDF name, the document title, the L-bend's pages.
#include <QString>

// The project file's path with every dot of its file name turned into "_"
// and ".pdf" appended; the folders stay as they are, so the proposal names
// a folder that exists: "C:\Projekte\FP.Halle\Bogen.fpl" gives
// "C:\Projekte\FP.Halle\Bogen_fpl.pdf". Either separator counts.
QString module_report_pdf_proposal(const QString& projectPath);
// The bare file name of the chosen PDF, at any folder depth.
QString module_report_pdf_title(const QString& chosenPath);

// Pages of the L-bend template the command switches: 4 the project picture,
// 1 the standard edition's page, 2 the customer edition's.
struct LBendReportPages {
    bool page1 = true;
    bool page2 = true;
    bool page4 = true;
};
LBendReportPages lbend_report_pages(bool pictureChosen, bool customerEdition);
