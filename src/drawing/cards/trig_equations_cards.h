#pragma once
// The card of the trigonometric equations (topic 27): the unit circle with
// how sin, cos and tan are read from it and the angle of the current
// equation, or the graph of both sides on [0, 2pi] with the solutions.

namespace cifrala {

// The picture of the unit circle, in the program folder.
inline constexpr const char* kUnitCirclePicture = "cirkels/eenheidscirkel.bmp";

namespace trig_card_messages {
constexpr int kReadCircle = 1798;
constexpr int kSineIsY = 2199;
constexpr int kCosineIsX = 2200;
constexpr int kTangent = 2201;
constexpr int kPictureMissing = 5517;  // "De tekening # ontbreekt."
}  // namespace trig_card_messages

void register_trig_equations_cards();

}  // namespace cifrala
