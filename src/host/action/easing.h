/// Curves that map the share of time that has passed to the share of the way that is done; 0 gives 0 and 1 gives 1.
#pragma once

namespace moru::host {

using Easing = double (*)(double);

namespace ease {

double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
/// These leave the range from 0 to 1 on their way.
double backIn(double t);
double backOut(double t);
double elasticOut(double t);
double bounceOut(double t);

} // namespace ease
} // namespace moru::host
