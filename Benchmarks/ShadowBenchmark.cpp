// Shadows as the renderer draws them, at 2x: a form taller than the screen
// (399 by 1031 points, 798 by 2062 pixels) holding rows of text, with the
// forms' shadow (4 points of blur, 2 down), drawn on a screen of the phone's
// size into the same image frame after frame, as the desktop window does.
//   BM_LargeShadowNewShape  the form's height changes every frame, so every
//                           frame blurs its shadow anew (the worst case: a
//                           form growing as the user types)
//   BM_LargeShadowSameShape the form drawn again as it was (the blur is
//                           taken from the renderer's cache)
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <memory>
#include <string>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIColor.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIView.h"

namespace {

constexpr CGFloat kScale = 2;
constexpr CGSize kScreen{390, 844};

std::shared_ptr<UIView> shadowedForm() {
  auto form = std::make_shared<UIView>(CGRect{0, 0, 399, 1031});
  form->setBackgroundColor(UIColor::white());
  form->layer().setShadowColor(UIColor::black());
  form->layer().setShadowOpacity(0.1f);
  form->layer().setShadowRadius(4);
  form->layer().setShadowOffset({0, 2});
  for (int row = 0; row < 20; ++row) {
    auto label = std::make_shared<UILabel>();
    label->setText("Row " + std::to_string(row) + " of the form");
    label->setFrame({16, 12 + 50.0 * row, 360, 24});
    form->addSubview(label);
  }
  return form;
}

// Draws the screen holding the form once per iteration, after `step()`.
template <class Step>
void drawFrames(benchmark::State& state, Step step) {
  auto screen = std::make_shared<UIView>(CGRect{{0, 0}, kScreen});
  screen->setBackgroundColor(UIColor::lightGray());
  auto form = shadowedForm();
  screen->addSubview(form);
  screen->layoutIfNeeded();
  cairo_surface_t* target =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kScreen.width * kScale),
                                 static_cast<int>(kScreen.height * kScale));
  for (auto _ : state) {
    step(*form);
    cairo_t* cr = cairo_create(target);
    cairo_scale(cr, kScale, kScale);
    {
      CGContext context(cr);
      ViewRenderer::drawHierarchy(*screen, context);
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);
  }
  cairo_surface_destroy(target);
  // A whole frame at 2x.
  state.counters["budget_ms"] = 8;
}

void BM_LargeShadowNewShape(benchmark::State& state) {
  int frame = 0;
  drawFrames(state, [&](UIView& form) {
    // More heights than the renderer keeps blurs for.
    form.setFrame({0, 0, 399, 1031.0 + (frame++ % 64)});
  });
}
BENCHMARK(BM_LargeShadowNewShape)->Unit(benchmark::kMillisecond);

void BM_LargeShadowSameShape(benchmark::State& state) {
  drawFrames(state, [](UIView&) {});
}
BENCHMARK(BM_LargeShadowSameShape)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
