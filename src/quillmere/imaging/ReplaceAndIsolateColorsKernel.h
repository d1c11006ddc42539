#pragma once

#include "imaging/KernelLibrary.h"

namespace quillmere {

// Lifts the selected value steps out of a value picture. Texture 0 = the value picture,
// texture 1 = output; buffer 0 = the selected hands' colours (four floats each), buffer 1 =
// their count (32-bit), buffer 2 = the selection colour (four floats).
//
// The per-pixel rule: the value picture already shows the selected steps in the selection
// colour, so a pixel within one 8-bit step of the selection colour (at the pixel's own
// opacity) is kept and painted in the selection colour; every other pixel becomes fully
// transparent, and with no selected colours at all every pixel does. The hands' own
// colours are not matched: they are handle greys, which unselected steps may share.
void replaceAndIsolateColors(const KernelBindings& bindings);

} // namespace quillmere
