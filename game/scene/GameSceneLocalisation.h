#pragma once
// The text manager over the given sheet; the game scene's BuildLocalisation reads the shipped one.

struct LocCollection;

void BuildLocalisation(const LocCollection& sheet);
