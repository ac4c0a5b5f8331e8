/*
 * Derives both published values from one idiom test: pad gives true and all orientations, every
 * other idiom false and portrait.
 */
#include "VellomarMobile/Controllers/RotationController.h"

RotationController::RotationController(UIUserInterfaceIdiom idiom)
    : shouldAutoRotate(this, idiom == UIUserInterfaceIdiom::pad),
      supportedInterfaceOrientations(this, idiom == UIUserInterfaceIdiom::pad
                                               ? UIInterfaceOrientationMask::all
                                               : UIInterfaceOrientationMask::portrait) {}
