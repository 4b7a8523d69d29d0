// FORM: the Hasofer–Lind reliability index found by the Rackwitz–Fiessler iteration in the
// standard normal space of the drawn inputs, with central differences for the gradient.
#include "reliability/methods.h"

#include <cmath>
#include <numeric>

namespace vorla::reliability {

namespace {

constexpr int kMaxIterations = 200;
constexpr double kTolerance = 1e-10; // on the step in u
constexpr double kDifference = 1e-6; // the step of the central differences in u
// Beyond this distance from the origin Φ(−β) is below the smallest double: stop there.
constexpr double kFarAway = 38.5;

double norm(const std::vector<double>& u) {
    return std::sqrt(std::inner_product(u.begin(), u.end(), u.begin(), 0.0));
}

class Form {
  public:
    Form(const Problem& p, LimitState item, double tau) : p_(p), item_(item), tau_(tau) {}

    Values at(const std::vector<double>& u) const {
        std::vector<double> x(u.size());
        for (std::size_t j = 0; j < u.size(); ++j) {
            x[j] = p_.marginals[j].fromStandardNormal(u[j]);
        }
        return p_.valuesAt(x);
    }
    double g(const std::vector<double>& u) const { return p_.margin(item_, at(u), tau_); }
    bool fails(const std::vector<double>& u) const { return p_.fails(item_, at(u), tau_); }

    std::vector<double> gradient(std::vector<double> u) const {
        std::vector<double> grad(u.size());
        for (std::size_t j = 0; j < u.size(); ++j) {
            const double at = u[j];
            u[j] = at + kDifference;
            const double up = g(u);
            u[j] = at - kDifference;
            const double down = g(u);
            u[j] = at;
            grad[j] = (up - down) / (2.0 * kDifference);
        }
        return grad;
    }

  private:
    const Problem& p_;
    LimitState item_;
    double tau_;
};

} // namespace

FormPoint form(const Problem& problem, LimitState item, double tau,
               const std::vector<double>& start) {
    const Form f(problem, item, tau);
    const std::size_t n = problem.drawn.size();
    FormPoint point;
    const std::vector<double> origin(n, 0.0);
    const double atOrigin = f.g(origin);
    if (std::isnan(atOrigin)) {
        point.beta = NAN;
        return point;
    }
    // The median point fails or not: the sign of β.
    const double sign = f.fails(origin) ? -1.0 : 1.0;
    std::vector<double> u = start.size() == n ? start : origin;
    std::vector<double> grad;
    bool outOfReach = false; // the margin keeps its sign: no design point, β = ±∞
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        const double value = f.g(u);
        grad = f.gradient(u);
        const double length = norm(grad);
        if (!(length > 0.0) || !std::isfinite(length) || std::isnan(value)) {
            // The margin does not depend on the inputs here (or gives no number).
            outOfReach = true;
            break;
        }
        // u' = ((∇g·u − g) / |∇g|²) ∇g: the foot of the linearised limit state.
        const double along = std::inner_product(grad.begin(), grad.end(), u.begin(), 0.0);
        const double scale = (along - value) / (length * length);
        double moved = 0.0;
        for (std::size_t j = 0; j < n; ++j) {
            const double next = scale * grad[j];
            moved = std::max(moved, std::fabs(next - u[j]));
            u[j] = next;
        }
        if (!(norm(u) <= kFarAway)) {
            outOfReach = true;
            break;
        }
        if (moved < kTolerance * std::max(1.0, norm(u))) {
            point.converged = true;
            break;
        }
    }
    point.u = u;
    if (outOfReach) {
        point.beta = sign * INFINITY;
        point.alpha.assign(n, 0.0);
        return point;
    }
    point.beta = sign * norm(u);
    grad = f.gradient(u);
    const double length = norm(grad);
    point.alpha.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
        point.alpha[j] = length > 0.0 ? grad[j] / length : 0.0;
    }
    return point;
}

} // namespace vorla::reliability
