// What a frame of the highlight layer says about its slot or node. The layer draws a
// frame in the colour of its style, and the palettes (ordinary and high-contrast) keep
// one colour per style, in this order.
#pragma once

enum class TStylRamu {
    Predosly, // an earlier step of the same operation (paler)
    Aktualny, // the step shown now
    Ulozene,  // outcome: the key was stored here
    Najdene,  // outcome: the key was found (or removed) here
    Neuspech, // outcome: refused, or not found
    Chyba,    // a wrong answer
};
