#include "job/json_testo.hpp"

#include <charconv>
#include <cmath>
#include <sstream>

namespace sondrel
{

std::string TestoNumero(double x)
{
    if (!std::isfinite(x))
        return "null";
    if (x == 0 && std::signbit(x))
        return "-0.0";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}

namespace
{

using Json = nlohmann::ordered_json;

bool semplice(const Json& v)
{
    return !v.is_object() && !v.is_array();
}

void scrivi(std::ostringstream& out, const Json& v, int rientro, int livello)
{
    // A negative indentation writes everything on one line.
    const auto riga = [rientro](int n) {
        return rientro < 0 ? std::string(" ")
                           : "\n" + std::string(static_cast<std::size_t>(rientro * n), ' ');
    };
    const std::string a_capo = riga(livello + 1);
    const std::string chiusura = riga(livello);
    switch (v.type()) {
    case Json::value_t::object: {
        if (v.empty()) {
            out << "{}";
            return;
        }
        out << '{';
        bool primo = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            out << (primo ? "" : ",") << a_capo
                << Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) << ": ";
            scrivi(out, it.value(), rientro, livello + 1);
            primo = false;
        }
        out << chiusura << '}';
        return;
    }
    case Json::value_t::array: {
        if (v.empty()) {
            out << "[]";
            return;
        }
        bool tuttiSemplici = true;
        for (const auto& e : v)
            tuttiSemplici = tuttiSemplici && semplice(e);
        out << '[';
        bool primo = true;
        for (const auto& e : v) {
            if (tuttiSemplici)
                out << (primo ? "" : ", ");
            else
                out << (primo ? "" : ",") << a_capo;
            scrivi(out, e, rientro, livello + 1);
            primo = false;
        }
        out << (tuttiSemplici ? "" : chiusura) << ']';
        return;
    }
    case Json::value_t::number_float:
        out << TestoNumero(v.get<double>());
        return;
    default:
        out << v.dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
}

} // namespace

std::string TestoJson(const Json& v, int rientro, int livello)
{
    std::ostringstream out;
    scrivi(out, v, rientro, livello);
    return out.str();
}

} // namespace sondrel
