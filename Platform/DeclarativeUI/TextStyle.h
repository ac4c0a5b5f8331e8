#pragma once

// How text and images are set inside a subtree (environment values).

// Letters of text shown in one case, applied when the text is drawn.
enum class TextCase { uppercase, lowercase };

// How lines of a multi-line text line up.
enum class TextAlignment { leading, center, trailing };

// Where text that does not fit is cut.
enum class TruncationMode { head, middle, tail };

// The size of symbol images relative to the font.
enum class ImageScale { small, medium, large };
