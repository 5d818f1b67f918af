#pragma once
// The drawing window of a construction: paints the element table ohne to
// scale, places elements by mouse, marks ranges and opens the change of a
// marked element. Its hidden controls are shared variables of the editor.
#include "EditorRow.h"
#include "FrameTools.h"
#include "Forms.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

class TBitBtn;
class Download;
class TButton;
class TEdit;
class TImage;
class TLabel;
class TMenuItem;
class TPaintBox;
class TPanel;
class TPopupMenu;
class TOpenDialog;
class TSaveDialog;
class TScrollBar;
class TSpeedButton;
class TStatusBar;
class TTimer;
struct AttachmentLine;
struct PaintFrame;

// A single force's own labels: direction, level offset (mm), size code,
// arrow y and symbol size (pixels), screen x, value and name texts.
struct ForceLabel {
    int dir;
    double L1;
    int size_code;
    int y;
    double R;
    int nx;
    QString value;
    QString name;
};

// The environment positions of the last paint, mm; -1 when absent.
extern double env_left_wall_x;
extern double env_right_wall_x;
extern double env_ceiling_y;
extern double env_floor_y;
// The pointer's last ruler-marker position (scroll pixels).
extern double ruler_marker_x;

class TGraph01 : public TForm {
public:
    // The strip's read-outs as the editor starts: no member, no capacity;
    // and the canvas in its first height.
    void clear_member_capacity();
    void restore_canvas_height();
    TGraph01();

    // Title strip
    TPanel* Panel10;
    TPanel* Panel34;
    TEdit* textPos_x;
    TEdit* textPos_y;
    TEdit* Edit8;
    TEdit* Edit11;
    // Coordinate bar
    TPanel* Panel6;
    TPanel* Panel8;
    TPanel* Panel1;
    TEdit* Edit1;
    TPanel* Panel6a;
    TEdit* Edit7;
    TPanel* Panel9;
    TSpeedButton* SpeedButtonbrand;
    TPanel* Panel15;
    TPanel* Panel12;
    TImage* Image2;
    TPanel* Panel19;
    TPanel* Panel14;
    // Drawing area
    TPanel* Panel4a;
    TPaintBox* PaintBox1;
    TPaintBox* PaintBox3;
    TImage* Image3;
    TLabel* LabelTP;
    TPanel* Panel5;
    TPaintBox* PaintBox5;
    TPanel* Panel7;
    TScrollBar* ScrollBar1;
    // Ruler and horizontal scroll
    TPanel* Panel3;
    TPaintBox* PaintBox2;
    TImage* Image1;
    TImage* Image4;
    TScrollBar* ScrollBar2;
    // Result diagram and status
    TPanel* Panel2a;
    TPaintBox* PaintBox4;
    TPanel* Panel20;
    TStatusBar* StatusBar1;
    // Hidden shared variables
    TPanel* LKName;
    TEdit* Edit4;
    TEdit* Edit5;
    TEdit* Edit6;
    TEdit* Edit8a;
    TPanel* B6a;
    TPanel* B6b;
    TPanel* DATEN;
    TButton* R1;
    TPanel* Nolvat;
    TPanel* Panel16;
    TBitBtn* Sp2;
    TBitBtn* BitBtn5;
    // Hidden stage buttons of the statics: C1 load model, BitBtn2 beam
    // analysis (C2n1), BitBtn12 deflection stage (C3), C5 to C7 checks.
    TBitBtn* C1;
    TBitBtn* BitBtn2;
    TBitBtn* BitBtn12;
    TBitBtn* C5;
    TBitBtn* C6;
    TBitBtn* C7;
    // Member flag of the statics: Tag 0 at the start of C1, 1 member found,
    // 100 none; Steuerung2 Tag 100 once C5 took an angle bracket as member.
    TPanel* Steuerung;
    TPanel* Steuerung2;
    TEdit* summek;   // hidden: load moment sum of the bearing reactions, kN*mm
    // Caption "stf" while the drawing holds a frame beam of kind "STF";
    // the deflection stage then adds no support settlements outside the fire case.
    TPanel* nolvat;
    // Running weight sum of the construction in kN, and the anchor
    // calculation's horizontal share read by C6 and C7.
    TEdit* Edit2;
    TEdit* Edit3;
    // Menus and dialogs
    TPopupMenu* PopupMenu1;
    TPopupMenu* PopupMenu2;
    TMenuItem* Abbruch1;
    TMenuItem* WeiteresBauteileinfgen1;
    TMenuItem* BTndern1;
    TMenuItem* Datenbankaufrufen1;
    TMenuItem* SttzweitefrRohrendern1;
    TMenuItem* AutoKorrektur1;
    TMenuItem* Belastungen1;
    TMenuItem* N7;
    TMenuItem* N6;
    TMenuItem* N1;
    TMenuItem* MS_aendern;
    TMenuItem* Speichern1;
    TMenuItem* Speichernunter1;
    TSaveDialog* SaveDialog1;
    TTimer* Timer1;
    TTimer* Timer2;
    TTimer* Timer3;
    TTimer* Timer4;
    TTimer* Timer5;
    // Developer and hidden controls of the frame
    TSpeedButton* SpeedButton1a;
    TButton* Button1;
    TButton* Button2;
    TPanel* Panel2;

    void Sp2Click(TObject* Sender);
    // Controls of the construction files: the rail article of the last rail
    // read, the open dialog, a hidden panel New resets.
    void create_file_controls();
    TPanel* Panel17;
    TOpenDialog* OpenDialog1;
    void ffnen1Click(TObject* Sender);
    void BitBtn5Click(TObject* Sender);
    // Statics stages and result views
    void C1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void BitBtn12Click(TObject* Sender);
    void C5Click(TObject* Sender);
    void C6Click(TObject* Sender);
    void C7Click(TObject* Sender);
    void PaintBox4Paint(TObject* Sender);
    void PaintBox5Paint(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);
    // Lays the editor out for the construction kind its rows record, as a
    // paint does first: called before the paint that follows a change of
    // kind, so that the paint does not resize the canvas under itself.
    void restore_kind_of_rows();
    // Rows of the element table the editor has written since it was made
    // (a paint writes back the extents it finds changed).
    int element_writes() const { return elementWrites_; }
    void PaintBox1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void PaintBox1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    // The pointer's x and y read-outs as they stand before the pointer
    // first comes over the drawing.
    void reset_pointer_readouts();
    void PaintBox1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void PaintBox2Paint(TObject* Sender);
    void PaintBox3Paint(TObject* Sender);
    void PaintBox1DblClick(TObject* Sender);
    void ScrollBar1Change(TObject* Sender);
    void ScrollBar2Change(TObject* Sender);
    void BTndern1Click(TObject* Sender);
    void Abbruch1Click(TObject* Sender);
    void WeiteresBauteileinfgen1Click(TObject* Sender);
    void MS_aendernClick(TObject* Sender);
    void SttzweitefrRohrendern1Click(TObject* Sender);
    void Datenbankaufrufen1Click(TObject* Sender);
    void Belastungen1Click(TObject* Sender);
    void Speichern1Click(TObject* Sender);
    void Speichernunter1Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void Timer2Timer(TObject* Sender);
    void Timer3Timer(TObject* Sender);
    void Timer4Timer(TObject* Sender);
    void Timer5Timer(TObject* Sender);
    void FormKeyDown(TObject* Sender, int& Key, TShiftState Shift);
    void FormClose(TObject* Sender, TCloseAction& Action);
    // The user closed this window and chose not to save: the program's
    // closing does not ask the same question again. Showing the window
    // again ends it.
    bool saveDeclined = false;
    void FormCreate(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormResize(TObject* Sender);
    void FormKeyUp(TObject* Sender, int& Key, TShiftState Shift);
    void Panel6MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void PaintBox2MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void ScrollBar1Scroll(TObject* Sender, int ScrollCode, int& ScrollPos);
    void SpeedButton4xClick(TObject* Sender);
    void SpeedButton1aClick(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);

    // Writes a value into a field of the current row of ohne once the
    // start-up has finished initialising the databases.
    void store_element_value(const QString& field, double value);
    // The same for several fields, in one write.
    void store_element_values(std::span<const std::pair<QString, double>> values);

    // Number of rows the last paint handed to the blocks.
    int last_paint_rows() const { return lastPaintRows_; }
    // What the ruler drew when it last painted: its ticks and metre labels.
    const RulerLayout& painted_ruler() const { return paintedRuler_; }

private:
    int elementWrites_ = 0;   // see element_writes
    // Painting (ZflPaint.cpp)
    void paint_construction();
    void paint_row(PaintFrame& f, const EditorRow& row);
    void show_fire_case();
    void paint_portal_member(PaintFrame& f, const EditorRow& row);
    void draw_height_scales(const PaintFrame& f);
    void draw_print_metre_scale(const PaintFrame& f);
    void finish_paint(const PaintFrame& f, bool started);
    void paint_loads(PaintFrame& f, const EditorRow& row);
    void paint_members(PaintFrame& f, const EditorRow& row);
    void check_force_attachment(const PaintFrame& f, const EditorRow& row);
    void draw_force_labels(const PaintFrame& f, const ForceLabel& l);
    void draw_pipe_labels(const PaintFrame& f, const EditorRow& row, int nx, double y);
    void assign_attachment(const PaintFrame& f, const EditorRow& row, const std::vector<AttachmentLine>& lines,
                           QString zn, int xf, int yf);
    void paint_beam(PaintFrame& f, const EditorRow& row, int nx, double y);
    void show_member_capacity(const EditorRow& row);
    // The header strip's parts side by side, the strip spanning them.
    void lay_out_strip();
    double catalogue_capacity(const QString& name, double fallback);
    void paint_brackets(PaintFrame& f, const EditorRow& row);
    void paint_supports(PaintFrame& f, const EditorRow& row);
    void paint_building(PaintFrame& f, const EditorRow& row);
    void paint_pipes(PaintFrame& f, const EditorRow& row);
    // Label dragging (ZflLabel.cpp)
    void drag_label(TShiftState Shift, int X, int Y);
    // A drag has recorded a drop position since the label mode was last ended.
    bool labelDragged_ = false;
    // Placement (ZflClick.cpp)
    bool range_step(TShiftState Shift, int X, int Y);
    void place_by_mode(int mode);
    void place_by_form(int mode);
    void feed_dialogs(int X, int Y);
    void show_hover(int X, int Y);
    void refresh_preview(int X, int Y);
    void place_hover(int left, int top);
    void follow_with_hover(int base, int top0);
    void show_strut_hover(int base, int top0);
    void show_cantilever_hover(int base, int top0);
    void show_frame_beam_hover(int base, int top0);
    void show_hover_symbol(int X, int Y);
    void show_frame_part_cursor();
    void follow_building_body(int X, int Y, double x, double y);
    void place_pipe();
    void place_special_beam();
    void place_catalogue_rail();
    void place_free_support();
    void end_mode();
    void place_fixed_clamping();
    void place_building_body(int mode);
    void place_point_load();
    void place_moment_or_force(int mode);
    void finish_canvas_placement();
    // Change of the marked element (ZflChange.cpp)
    void change_row(int D, const EditorRow& row, int C, bool& walk_ends);

    double rangeStartX_ = 0;
    double rangeEndX_ = 0;
    int lastPaintRows_ = 0;
    // The rows of the painting, kept between paints: a construction of
    // thousands of elements is read twice a paint, and a fresh megabyte each
    // time costs more in page faults than the reading itself.
    std::vector<EditorRow> paintRows_;
    // Ruler and placement preview (ZflPreview.cpp)
    void paint_ruler();
    // The ruler for the scale and scroll the drawing uses now.
    RulerLayout ruler_now() const;
    // Repaints the ruler when it shows another scale or scroll than the drawing.
    void renew_stale_ruler();
    RulerLayout paintedRuler_;   // see painted_ruler
    void paint_preview();
    void start_version_download();
    // The version file of the update notice while it downloads.
    std::shared_ptr<Download> versionDownload_;
};

extern FormRef<TGraph01> Graph01;

// A row marked as part of a fire case (or a fire-case file) switches the
// statics window's fire-case controls and the fire flag on.
void show_fire_rows();
