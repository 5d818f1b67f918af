#pragma once
// The texts the report engine shows: the reasons a report cannot be loaded,
// prepared, printed or written, and the captions of its preview window. They
// come in the program's language from a source the program sets at start-up
// (the report engine knows no text store). Until a source is set, and for a
// text it leaves empty, a text reads as its key followed by its values, so
// that a text the program forgot to give shows as such rather than in a
// language of its own.
#include <QString>

#include <functional>

enum class ReportText {
    // Printing and PDF output.
    PrintJobRunning,      // no values
    NoPrinter,            // no values
    PrinterMissing,       // %1 printer name
    PrintNotStarted,      // no values
    FileNotWritable,      // %1 file
    PrintFailed,          // no values
    OutputNotStarted,     // no values
    PageNotStarted,       // no values
    PdfPropertiesNotSet,  // no values
    PdfNotWritten,        // %1 file, %2 reason
    CopiesBelowOne,       // no values
    NoPdfFileName,        // no values
    // Preparing a report.
    NoSuchPage,           // %1 page index
    UnknownVariable,      // %1 name
    NoTemplate,           // no values
    NoVisiblePage,        // no values
    NotPrepared,          // no values
    ValueMissing,         // no values: a value the report reads is empty or no number
    NoPage,               // no values
    PictureNotRead,       // %1 file, %2 reason
    DataSetMissing,       // %1 data set
    // Reading a template.
    TemplateNotFound,     // %1 file
    TemplateNotRead,      // %1 file, %2 reason
    TemplateDamaged,      // %1 file
    Line,                 // %1 line number
    NoReportElement,      // no values
    ReportExpected,       // %1 element found
    NoPages,              // no values
    UnknownElement,       // %1 element
    TextNotAllowed,       // %1 text
    UnknownAttribute,     // %1 attribute, %2 element
    InvalidValue,         // %1 value, %2 attribute
    MarginsFillPage,      // no values
    HeaderFooterFillPage, // %1 page name
    DataBandWithoutSet,   // no values
    FontSizeNotPositive,  // no values
    NoChildElements,      // %1 element
    // The preview window.
    Preview,              // no values
    PageOf,               // %1 page count
    WholePage,            // no values
    PageWidth,            // no values
    FindText,             // no values
    Find,                 // no values
    Print,                // no values
    Close,                // no values
    NotFound,             // %1 text searched for
    SavePdf,              // no values
    PdfFile,              // no values: the file type in the save dialog's filter
    Count
};

void set_report_texts(std::function<QString(ReportText)> source);
QString report_text(ReportText text);
