#pragma once
// Where the score screen's numbers sit: three columns (counts, points, the final score), each with
// its left edge, the bottom of row 0 and the size of one digit, as fractions of the screen; row r
// is r row heights below row 0. Pixels are rounded up: left and width from the screen width,
// bottom, height and row height from the screen height. Digits grow leftwards from the left edge.
namespace sk {

struct GuiScoreTable {
  struct Column {
    float left, bottom, digitWidth, digitHeight;
  };
  // Sized so a digit stands as tall as the captions' capitals, centred on the caption's row.
  static constexpr Column Count{0.58f, 0.6835f, 0.021f, 0.044f};
  static constexpr Column Score{0.764f, 0.6835f, 0.021f, 0.044f};
  static constexpr Column Final{0.764f, 0.262f, 0.028f, 0.066f};
  static constexpr float RowHeight = 0.041f;

  // Atlas cells (pixels: left, lower edge from the top, width, height).
  struct Cell {
    int left, lower, width, height;
  };
  static constexpr Cell GuiScoreNumbers{2, 837, 22, 26};       // glyph 0 of the row digits
  static constexpr Cell GuiScoreNumbersFinal{2, 805, 30, 40};  // glyph 0 of the final digits
  static constexpr Cell GuiScoreBlack{1020, 828, 1, 1};        // the fade, stretched

  static int Left(const Column& c);
  static int Bottom(const Column& c, int row);
  static int DigitWidth(const Column& c);
  static int DigitHeight(const Column& c);
};

}  // namespace sk
