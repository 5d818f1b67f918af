#pragma once
// Steps the frame-portal, utilisation and pipe-clamp commands share: the
// save question, the picture folder, the template, the frame inputs and the
// output to preview, PDF or printer.
#include "Canvas.h"

#include "PortalPartsList.h"

#include <QString>

#include <array>

class TImage;
class TObject;

// The editor's view as the user left it: its drawing scale, the base and
// height of the drawing, the drawing extents and the preview scale. Painting
// the construction into the report picture sets them to the picture's, for
// its diagrams too; the editor gets its own back when the report picture is
// done, so the editor neither shows the report's scale nor keeps labels of
// it.
class EditorViewKept {
public:
    EditorViewKept();
    ~EditorViewKept();
    EditorViewKept(const EditorViewKept&) = delete;
    EditorViewKept& operator=(const EditorViewKept&) = delete;

private:
    QString scale_, base_, height_, extent4_, extent5_, extent6_, previewScale_;
};

// The drawing tools (pen, brush and font) of a report picture's canvas.
// The report pictures are drawn on the canvases of shared picture stores,
// which other reports and the editor draw on too and whose tools they may
// leave changed (a diagram enlarges the font by the print factor): a report
// draws with the tools of a fresh picture, so that its picture depends only
// on the construction, and the canvas gets its own tools back when the
// report's drawing ends.
class ReportPictureTools {
public:
    explicit ReportPictureTools(TImage* image);
    ~ReportPictureTools();
    ReportPictureTools(const ReportPictureTools&) = delete;
    ReportPictureTools& operator=(const ReportPictureTools&) = delete;

    // The fresh picture's tools again, for the next part of the drawing.
    void fresh();

private:
    TImage* image_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
};

// Sets the current-report-module flags: the statics item 1, the four
// fixed-point items 0.
void report_step_module_tags();

// Where a report goes.
enum class ReportTarget { Preview, Pdf, Print };
// The target the statics menu's flags name (PDF, print, else preview).
ReportTarget report_step_target();

// The message that a report of a construction without a file is not made:
// "save first", and that the printout, the preview or the PDF is cancelled,
// in the words of the report asked for.
QString report_step_save_first_text(ReportTarget target);

// The save question for a construction without a file (Yes saves it), then
// the question for a changed one with its file. True when a construction
// file exists afterwards and the report may go on; false after the message
// that the report is cancelled, or when the user cancelled.
bool report_step_saved_construction();
// The save question for a construction without a file (Yes saves it, No
// goes on without); false when the user cancelled it.
bool report_step_save_question();
// A construction with its file that differs from it: Yes saves it first, No
// goes on without saving, Cancel (or a failed save) stops the report.
// Nothing is asked, and nothing written, for an unchanged construction.
bool report_step_save_changes(ReportTarget target);

// Switches automatic recalculation on and calculates the construction, as
// a report does before it shows figures. A run that fails (a full disk)
// puts the switch back as the user left it and passes the failure on: the
// command ends where it began.
void report_step_recalculate(TObject* sender);

// The per-user data folder, made when missing; empty after a message when
// it cannot be made.
QString report_step_picture_folder();

// Loads Data/<file> of the program folder into the report object; false
// after a message when it is missing or broken.
bool report_step_load_template(const QString& file);

// Sets the PDF filter's title, subject and the like for the construction
// file.
void report_step_pdf_settings(const QString& constructionPath);

// A white picture of w x h pixels in the image.
void report_step_clear_image(TImage* image, int w, int h);
// Saves the image's picture; false after a message when it cannot be written.
bool report_step_save_image(TImage* image, const QString& path);

// The print option "Vor dem Drucken berechnen": when ticked, automatic
// recalculation goes on and the construction is recalculated.
void report_step_recalculate_if_asked();

// Caption of a statics-window panel by name; empty when there is none.
QString report_step_statik_caption(const char* panel);

// Warnings in the statics window with the error display on.
bool report_step_warnings_shown();

// The portal as the frame form and the workbench hold it.
struct PortalReportFrame {
    int anchors = 0;
    int span = 0, postHeight = 0;
    std::array<int, 3> level{{0, -1, -1}};
    QString spanText;
    QString level1, level2, level3, post1, post2, connector1, connector2;
};
// Raises the conversion error of a dimension that is no whole number.
PortalReportFrame report_step_portal_frame();

// Preview, PDF or printout by the statics menu's flags. pdfRefused: the
// limits are exceeded for the PDF; quickExport: the preview offers the
// export button.
void report_step_output(bool quickExport, bool pdfRefused, bool zoomToPageWidth);

// Shows the message of a conversion or file error that stopped a command.
void report_step_show_error(const std::exception& e);

// The parts of the portal in the element table (its posts' and levels'
// profiles) with the articles and masses the catalogue holds for them and
// for the holder and end adapters they take. `missing` names the first
// designation the catalogue does not hold: such a portal is not listed or
// weighed at all. The element table's current row stays where it was.
struct PortalPartsRead {
    PortalPartsInput input;
    QString missing;
};
PortalPartsRead report_step_portal_parts();
// The message that refuses a parts list or report for `missing`.
QString report_step_missing_part(const QString& missing);
// Whether the catalogue holds the frame profile with an article and a
// weight per metre: a series without them cannot be ordered or weighed.
bool report_step_profile_known(const QString& designation);
