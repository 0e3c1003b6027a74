/*
 * Lays out JSON as job files show it. scrivi walks the value recursively, carrying the indentation
 * width and the current level down. It sends floating-point numbers to accodaNumero and keys to
 * accodaChiave, and leaves every other scalar to the library's dump. TestoNumero and TestoJson
 * each start an empty string and append into it.
 */
#include "job/json_testo.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sondrel
{

namespace
{

using Json = nlohmann::ordered_json;

// x as TestoNumero writes it, appended to out.
void accodaNumero(std::string& out, double x)
{
    if (!std::isfinite(x)) {
        out += "null";
        return;
    }
    if (x == 0 && std::signbit(x)) {
        out += "-0.0";
        return;
    }
    // The shortest text of any double is well under 64 characters, so to_chars always has room
    // here.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    out.append(buf, r.ptr);
}

// A key as JSON text: plain printable ASCII as it is, between quotes; anything else escaped by the
// library.
void accodaChiave(std::string& out, const std::string& chiave)
{
    const bool semplice = std::all_of(chiave.begin(), chiave.end(), [](char c) {
        return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
    });
    if (semplice) {
        out += '"';
        out += chiave;
        out += '"';
    } else {
        // The replace handler writes bytes that are not valid UTF-8 as U+FFFD instead of throwing,
        // so such a key is still written.
        out += Json(chiave).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

bool semplice(const Json& v)
{
    return !v.is_object() && !v.is_array();
}

void scrivi(std::string& out, const Json& v, int rientro, int livello)
{
    // A new line indented to level n; a negative indentation writes everything on one line.
    const auto aCapo = [&out, rientro](int n) {
        if (rientro < 0) {
            out += ' ';
            return;
        }
        out += '\n';
        out.append(static_cast<std::size_t>(rientro * n), ' ');
    };
    switch (v.type()) {
    case Json::value_t::object: {
        if (v.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool primo = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!primo)
                out += ',';
            aCapo(livello + 1);
            accodaChiave(out, it.key());
            out += ": ";
            scrivi(out, it.value(), rientro, livello + 1);
            primo = false;
        }
        aCapo(livello);
        out += '}';
        return;
    }
    case Json::value_t::array: {
        if (v.empty()) {
            out += "[]";
            return;
        }
        // An array holding only scalars, such as [1, 2.5, "x"], stays on one line with ", "
        // between elements. A single nested object or array puts every element on its own line.
        const bool tuttiSemplici = std::all_of(v.begin(), v.end(), semplice);
        out += '[';
        bool primo = true;
        for (const auto& e : v) {
            if (tuttiSemplici) {
                if (!primo)
                    out += ", ";
            } else {
                if (!primo)
                    out += ',';
                aCapo(livello + 1);
            }
            scrivi(out, e, rientro, livello + 1);
            primo = false;
        }
        if (!tuttiSemplici)
            aCapo(livello);
        out += ']';
        return;
    }
    case Json::value_t::number_float:
        accodaNumero(out, v.get<double>());
        return;
    // Integers, strings, booleans and null; strings get the same U+FFFD replacement as keys.
    default:
        out += v.dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
}

} // namespace

std::string TestoNumero(double x)
{
    std::string testo;
    accodaNumero(testo, x);
    return testo;
}

std::string TestoJson(const Json& v, int rientro, int livello)
{
    std::string out;
    scrivi(out, v, rientro, livello);
    return out;
}

} // namespace sondrel
