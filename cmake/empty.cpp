// Keeps a layer library valid while the layer has no sources of its own.
