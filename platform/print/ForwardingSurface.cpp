/*
 * Binds the inner surface; owned_ is declared before inner_, so the reference can be taken from
 * it.
 */
#include "ForwardingSurface.h"

#include <utility>

TForwardingSurface::TForwardingSurface(std::unique_ptr<TSurface> inner)
    : owned_(std::move(inner)), inner_(*owned_) {}

TForwardingSurface::TForwardingSurface(TSurface& inner) : inner_(inner) {}
