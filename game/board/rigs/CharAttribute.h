#pragma once
// The parts of the test character.

enum class CharAttribute { Torso = 0, Legs, Feet, Belt, Hair, Beard, Eyes, Mouth, Eyebrows };
