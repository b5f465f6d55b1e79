/*
 * Sets faces window by window through the control accessors: 26 controls get Zyme, and Form1's
 * Label3 and about's Label5 get MS Sans Serif.
 */
#include "app/PolicesInit.h"

namespace app {

namespace {
constexpr const char* kZyme = "Zyme";
constexpr const char* kSansSerif = "MS Sans Serif";
}  // namespace

// Called after the splash is shown and before Form1 is, so Form1 first appears with its faces
// already set.
void Polices_Init(windows::Program& program) {
    // The first touch of each window loads it and runs its Load before the face is set.
    windows::Form1& Form1 = program.Form1;
    Form1.Frame1().setFontName(kZyme);
    Form1.Option1().setFontName(kZyme);
    Form1.Label2().setFontName(kZyme);
    Form1.Check1().setFontName(kZyme);
    Form1.Check2().setFontName(kZyme);
    Form1.Check3().setFontName(kZyme);
    Form1.Check4().setFontName(kZyme);
    Form1.Check5().setFontName(kZyme);
    Form1.Check6().setFontName(kZyme);
    Form1.Check7().setFontName(kZyme);
    Form1.Check8().setFontName(kZyme);
    Form1.Check9().setFontName(kZyme);
    Form1.Option2().setFontName(kZyme);
    Form1.Command1().setFontName(kZyme);
    Form1.Frame2().setFontName(kZyme);
    Form1.Label3().setFontName(kSansSerif);
    Form1.Label1().setFontName(kZyme);

    // Binding this reference loads nothing; the Label1() call below does, so Form2's Load runs
    // only after Form1's faces are all set.
    windows::Form2& Form2 = program.Form2;
    Form2.Label1().setFontName(kZyme);
    Form2.Command1().setFontName(kZyme);
    Form2.Command2().setFontName(kZyme);
    Form2.Label2().setFontName(kZyme);

    windows::About& about = program.about;
    about.Label1().setFontName(kZyme);
    about.Label2().setFontName(kZyme);
    about.Label3().setFontName(kZyme);
    about.Label4().setFontName(kZyme);
    about.Label5().setFontName(kSansSerif);
    about.Label6().setFontName(kZyme);
    about.Command1().setFontName(kZyme);
}

}  // namespace app
