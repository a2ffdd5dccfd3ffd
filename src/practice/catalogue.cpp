/*
 * Calls the registration function of each practice window, of the graph figures and of each set of
 * explanation cards. This happens once per process; a static flag turns every later call into a
 * no-op. The calls follow a fixed order: windows first, then the figures, then the cards.
 */
#include "practice/catalogue.h"

#include "drawing/cards/absolute_value_cards.h"
#include "drawing/cards/algebra_basics_cards.h"
#include "drawing/cards/algebra_window_cards.h"
#include "drawing/cards/antiderivative_cards.h"
#include "drawing/cards/arithmetic_cards.h"
#include "drawing/cards/derivative_cards.h"
#include "drawing/cards/domain_range_cards.h"
#include "drawing/cards/factoring_sequence_cards.h"
#include "drawing/cards/fraction_root_inequalities_cards.h"
#include "drawing/cards/graph_formulas_cards.h"
#include "drawing/cards/lens_cards.h"
#include "drawing/cards/logarithm_cards.h"
#include "drawing/cards/power_root_equations_cards.h"
#include "drawing/cards/quadratic_cards.h"
#include "drawing/cards/roots_cards.h"
#include "drawing/cards/roots_equation_cards.h"
#include "drawing/cards/roots_function_cards.h"
#include "drawing/cards/sinusoid_drawing_cards.h"
#include "drawing/cards/symmetry_cards.h"
#include "drawing/cards/time_units_cards.h"
#include "drawing/cards/trig_equations_cards.h"
#include "practice/exponential/exponential_registration.h"
#include "practice/figures/graph_render_topic.h"
#include "practice/fractions/fractions_registration.h"
#include "practice/inequalities/inequalities_registration.h"
#include "practice/integers/integers_registration.h"
#include "practice/lens/lens_registration.h"
#include "practice/long_division/long_division_registration.h"
#include "practice/metric/metric_registration.h"
#include "practice/multitopic/multitopic_registration.h"
#include "practice/quadratic_equations/quadratic_registration.h"
#include "practice/ratios/ratios_registration.h"
#include "practice/roots/roots_registration.h"

namespace cifrala {

void register_catalogue() {
    // The flag is set before the first registration call. A call made again while registration is
    // still running therefore also returns at once, and nothing is registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    // The windows, in the order in which the program makes them.
    register_ratios_window();
    register_quadratic_window();
    register_roots_window();
    register_inequalities_window();
    register_integers_window();
    register_exponential_window();
    register_fractions_window();
    register_long_division_window();
    register_metric_window();
    register_multitopic_window();
    register_lens_window();
    // Figures drawn without a window.
    register_graph_render_topic();
    // The explanation cards.
    register_arithmetic_cards();
    register_roots_cards();
    register_roots_equation_cards();
    register_roots_function_cards();
    register_derivative_cards();
    register_algebra_basics_cards();
    register_factoring_sequence_cards();
    register_power_root_equations_cards();
    register_fraction_root_inequalities_cards();
    register_quadratic_cards();
    register_algebra_window_cards();
    register_lens_cards();
    register_logarithm_cards();
    register_time_units_cards();
    register_domain_range_cards();
    register_absolute_value_cards();
    register_sinusoid_drawing_cards();
    register_antiderivative_cards();
    register_trig_equations_cards();
    register_graph_formulas_cards();
    register_symmetry_cards();
}

}  // namespace cifrala
