#pragma once
// Screen readers: every control a user can reach is named for them.

class QWidget;

namespace vireloft::shell::kit {

// Names every control of `window` for screen readers from the captions beside it, as laid out:
// a field's caption is the label before it in its row (read live, as the label's buddy); where a
// row holds several controls, the column's heading is added ("Exposed wall:, Gross Area"). A
// numeric field learns its unit (the label after it) for its tool tip, which gives the range its
// rule accepts. Controls that already have a name keep it; icon-only buttons are named by their
// tool tip. The shell runs it on every window when the window is shown.
void labelControls(QWidget* window);

}  // namespace vireloft::shell::kit
