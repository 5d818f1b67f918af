#pragma once
// The L-bend module: a pipeline of effective length L turns through a right
// angle into a leg LA; fixed points FP1 and FP2 at the far ends.
#include "BendWindow.h"

class TLBogen : public TBendWindow {
public:
    TLBogen();

    TComboBox* ComboBox1;   // friction list
    TPanel* Panel93;        // own weight of a vertical leg, kN
    TPanel* Panel97;        // FP1y, kN
    TPanel* Panel80;        // bending force FP2, kN
    TPanel* Panel84;        // friction force FP2, kN
    TPanel* Panel89;        // fixed-point force FP2y, kN
    TPanel* Panel101;       // FP2x, kN
    TLabel *Label11, *Label17, *Label19, *Label23, *Label25;

    void ComboBox1Change(TObject* Sender);
    // Calculates the L-bend from the window's controls and writes the results.
    void compute_l_bend();
    void compute() override { compute_l_bend(); }
    TDF_RL_LBogen* pipe_dialog() const override;
    void PaintBox1Paint(TObject* Sender);

    // Draws the L-bend sketch on a canvas of the given size; used by the
    // window and by the report picture.
    void draw_sketch(class TCanvas* canvas, int width, int height, bool report);

protected:
    void translate_captions() override;
};

extern FormRef<TLBogen> LBogen;

// Writes the L-bend sketch for the report as IM_LBogen.bmp (800 × 300) into
// the per-user data folder and returns its path.
QString save_lbend_report_picture();
