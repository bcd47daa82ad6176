#!/usr/bin/env python3
"""Writes one C++ record class per analytics schema file.

Usage: generate_records.py [--check] OUT_DIR SCHEMA.json...
Each schema file becomes OUT_DIR/<Record>.h and OUT_DIR/<Record>.cpp. A file is rewritten only
when its text changes, so regenerating leaves the build untouched; --check writes nothing and
fails when a file would change. A schema that breaks the
dialect stops the run with the file and the key at fault.
"""
import json
import os
import sys

SCALARS = {"integer", "number", "string", "boolean", "uuid", "timestamp", "json", "minigame", "levelvariant",
           "bottombar"}
LIST_SCALARS = {"integer", "number", "string", "boolean"}
RECORD_FIELDS = {"record", "version", "summary", "keys", "enums", "records"}
KEY_FIELDS = {"key", "property", "type", "nullable", "presence", "min", "max", "min_length", "max_length"}
# Kinds that hold null of their own: the property is optional whatever "nullable" says.
ALWAYS_NULLABLE = {"string", "json", "list", "object"}


class SchemaError(Exception):
    pass


def pascal(key):
    return "".join(part[:1].upper() + part[1:] for part in key.split("_") if part)


def camel(name):
    return name[:1].lower() + name[1:]


def bound_text(value):
    return str(value) if isinstance(value, int) else repr(value)


def load_enums(where, doc):
    enums = {}
    for enum in doc.get("enums", []):
        ename = enum.get("name") if isinstance(enum, dict) else None
        if not isinstance(ename, str) or not ename.isidentifier():
            raise SchemaError(f"{where}: enumeration without a valid 'name'")
        members = enum.get("members")
        if not isinstance(members, list) or not members or not all(isinstance(m, dict) for m in members):
            raise SchemaError(f"{where}: enumeration '{ename}' has no members")
        names = [m.get("name") for m in members]
        if any(not isinstance(m, str) or not m.isidentifier() for m in names):
            raise SchemaError(f"{where}: enumeration '{ename}' has a member without a valid name")
        if names != sorted(names) or len(set(names)) != len(names):
            raise SchemaError(f"{where}: enumeration '{ename}' must list its members in ordinal order of their names")
        wires = [m.get("wire", m.get("name")) for m in members]
        if any(not isinstance(w, str) for w in wires) or len(set(wires)) != len(wires):
            raise SchemaError(f"{where}: enumeration '{ename}' has a missing or repeated wire string")
        if ename in enums:
            raise SchemaError(f"{where}: enumeration '{ename}' is declared twice")
        enums[ename] = list(zip(names, wires))
    return enums


def load_keys(where, keys, enums, subs, owner):
    if not isinstance(keys, list) or not keys:
        raise SchemaError(f"{where}: {owner}: 'keys' must be a non-empty list")
    out = []
    for entry in keys:
        key = entry.get("key") if isinstance(entry, dict) else None
        if not isinstance(key, str) or not key:
            raise SchemaError(f"{where}: a key entry without 'key'")
        for field in entry:
            if field not in KEY_FIELDS:
                raise SchemaError(f"{where}: key '{key}': unknown field '{field}'")
        words = entry.get("type").split() if isinstance(entry.get("type"), str) else []
        kind, enum, element = (words[0] if words else None), None, None
        if kind == "enum" and len(words) == 2:
            enum = words[1]
            if enum not in enums:
                raise SchemaError(f"{where}: key '{key}': unknown enumeration '{enum}'")
        elif kind == "list" and len(words) == 2:
            element = words[1]
            if element not in LIST_SCALARS and element not in subs:
                raise SchemaError(f"{where}: key '{key}': unknown list element '{element}'")
        elif kind == "object" and len(words) == 2:
            element = words[1]
            if element not in subs:
                raise SchemaError(f"{where}: key '{key}': unknown sub-record '{element}'")
        elif kind not in SCALARS or len(words) != 1:
            raise SchemaError(f"{where}: key '{key}': unknown type '{entry.get('type')}'")
        presence = entry.get("presence")
        if presence not in ("always", "omitted"):
            raise SchemaError(f"{where}: key '{key}': 'presence' must be \"always\" or \"omitted\"")
        own_null = kind in ALWAYS_NULLABLE
        nullable = entry.get("nullable", own_null)
        if not isinstance(nullable, bool) or (own_null and not nullable):
            raise SchemaError(f"{where}: key '{key}': 'nullable' must be a boolean (strings, lists, sub-records and "
                              "free JSON are always nullable)")
        if presence == "omitted" and not nullable:
            raise SchemaError(f"{where}: key '{key}': a key omitted when null must be nullable")
        for bound in ("min", "max"):
            if bound in entry:
                value = entry[bound]
                if kind not in ("integer", "number") or isinstance(value, bool) or not isinstance(value, (int, float)):
                    raise SchemaError(f"{where}: key '{key}': '{bound}' needs an integer or number key and a numeric bound")
                if kind == "integer" and not isinstance(value, int):
                    raise SchemaError(f"{where}: key '{key}': an integer key takes integer bounds")
        for bound in ("min_length", "max_length"):
            if bound in entry:
                value = entry[bound]
                if kind != "string" or isinstance(value, bool) or not isinstance(value, int) or value < 0:
                    raise SchemaError(f"{where}: key '{key}': '{bound}' needs a string key and a whole bound >= 0")
        if "max" in entry and "min" not in entry:
            raise SchemaError(f"{where}: key '{key}': an upper value bound needs a lower one")
        prop = entry.get("property", pascal(key))
        if not isinstance(prop, str) or not prop.isidentifier():
            raise SchemaError(f"{where}: key '{key}': not a valid property name")
        out.append(dict(key=key, order=prop, prop=prop + "Value" if prop in enums or prop in subs else prop, kind=kind, enum=enum, element=element, nullable=nullable,
                        presence=presence, min=entry.get("min"), max=entry.get("max"),
                        min_length=entry.get("min_length"), max_length=entry.get("max_length")))
    for earlier, later in zip(out, out[1:]):
        if not earlier["order"] < later["order"]:
            raise SchemaError(f"{where}: key '{later['key']}': keys must follow the ordinal order of their property names")
    if len({k["key"] for k in out}) != len(out):
        raise SchemaError(f"{where}: {owner}: a key is listed twice")
    return out


def load(path):
    where = os.path.basename(path)
    try:
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
    except (OSError, ValueError) as e:
        raise SchemaError(f"{where}: not a readable JSON file: {e}")
    if not isinstance(doc, dict):
        raise SchemaError(f"{where}: the schema must be a JSON object")
    for field in doc:
        if field not in RECORD_FIELDS:
            raise SchemaError(f"{where}: unknown field '{field}'")
    name = doc.get("record")
    if not isinstance(name, str) or not name.isidentifier() or name != os.path.splitext(where)[0]:
        raise SchemaError(f"{where}: 'record' must name the file's record")
    version = doc.get("version")
    if version is not None and (not isinstance(version, int) or isinstance(version, bool) or version < 1):
        raise SchemaError(f"{where}: 'version' must be an integer >= 1")
    enums = load_enums(where, doc)
    raw_subs = doc.get("records", [])
    if not isinstance(raw_subs, list) or not all(isinstance(s, dict) for s in raw_subs):
        raise SchemaError(f"{where}: 'records' must be a list of sub-records")
    names = [s.get("name") for s in raw_subs]
    if any(not isinstance(n, str) or not n.isidentifier() or n in enums or n == name for n in names) \
            or len(set(names)) != len(names):
        raise SchemaError(f"{where}: a sub-record without a valid, unique 'name'")
    subs = {}
    for sub in raw_subs:
        keys = load_keys(where, sub.get("keys"), enums, set(names), f"sub-record '{sub['name']}'")
        if any(k["key"] == "schema_version" for k in keys):
            raise SchemaError(f"{where}: key 'schema_version': a sub-record has no schema version")
        if any(k["kind"] in ("list", "object") and k["element"] in subs or k["element"] == sub["name"] for k in keys):
            raise SchemaError(f"{where}: sub-record '{sub['name']}': sub-records do not nest")
        subs[sub["name"]] = keys
    out = load_keys(where, doc.get("keys"), enums, subs, "record")
    version_keys = [k for k in out if k["key"] == "schema_version"]
    if version is None:
        if version_keys:
            raise SchemaError(f"{where}: key 'schema_version': a record without 'version' has no schema version")
    elif len(version_keys) != 1 or version_keys[0]["kind"] != "integer" or version_keys[0]["nullable"] \
            or version_keys[0]["min"] != 1 or version_keys[0]["max"] is not None:
        raise SchemaError(f"{where}: key 'schema_version': must be one non-null integer key with min 1")
    return dict(name=name, version=version, summary=doc.get("summary", ""), keys=out, enums=enums, subs=subs,
                source=where)


BASE_TYPES = {"integer": "std::int64_t", "number": "double", "string": "std::string", "boolean": "bool",
              "uuid": "Guid", "timestamp": "schemas::TimeStamp", "json": "std::string",
              "minigame": "::parlor::MiniGameType", "levelvariant": "::parlor::LevelVariantType",
              "bottombar": "::parlor::BottomBarTabs"}


def base_type(k):
    if k["kind"] == "enum":
        return k["enum"]
    if k["kind"] == "list":
        return f"std::vector<{BASE_TYPES.get(k['element'], k['element'])}>"
    if k["kind"] == "object":
        return k["element"]
    return BASE_TYPES[k["kind"]]


def cpp_type(k):
    return f"std::optional<{base_type(k)}>" if k["nullable"] else base_type(k)


def c_string(text):
    return json.dumps(text, ensure_ascii=False)


def params_of(keys):
    return [k for k in reversed(keys) if k["key"] != "schema_version"]


def signature(keys):
    return ", ".join(f"{cpp_type(k)} {camel(pascal(k['key']))}" for k in params_of(keys))


def member_lines(keys, pad):
    lines = []
    for k in keys:
        if k["key"] == "schema_version":
            lines.append(f"{pad}std::int64_t SchemaVersion = Version;")
        elif k["nullable"]:
            lines.append(f"{pad}{cpp_type(k)} {k['prop']};")
        else:
            lines.append(f"{pad}{cpp_type(k)} {k['prop']}{{}};")
    return lines


def all_keys(rec):
    yield from rec["keys"]
    for keys in rec["subs"].values():
        yield from keys


def header(rec):
    name = rec["name"]
    kinds = {k["kind"] for k in all_keys(rec)} | {k["element"] for k in all_keys(rec)}
    lines = [f"// Generated from schemas/analytics/{rec['source']}; change that file, not this one.",
             "#pragma once", "", "#include <cstdint>", "#include <memory>", "#include <optional>", "#include <string>",
             "#include <string_view>"]
    if "list" in kinds:
        lines.append("#include <vector>")
    lines.append("")
    if "minigame" in kinds:
        lines.append('#include "Game/Core/MiniGameType.h"')
    if "levelvariant" in kinds:
        lines.append('#include "Game/Core/LevelVariantType.h"')
    if "bottombar" in kinds:
        lines.append('#include "Game/Modules/MainMenu/BottomBar/BottomBarTabs.h"')
    lines.append('#include "Schemas/Interfaces/IGeneratedDataSchema.h"')
    if "timestamp" in kinds:
        lines.append('#include "Schemas/Runtime/TimeStamp.h"')
    if "uuid" in kinds:
        lines.append('#include "Utilities/Guid.h"')
    lines += ["", "namespace parlor {", ""]
    if rec["summary"]:
        lines.append(f"// Analytics record \"{name}\": {rec['summary']}")
    lines += [f"class {name} final : public IGeneratedDataSchema {{", "public:"]
    if rec["version"] is not None:
        lines += [f"    static constexpr std::int64_t Version = {rec['version']};", ""]
    for ename, members in rec["enums"].items():
        lines.append(f"    enum class {ename} : std::int32_t {{")
        for index, (member, _) in enumerate(members):
            lines.append(f"        {member} = {index},")
        lines += ["    };",
                  "    // The member's wire string; none for a number outside the members.",
                  f"    static std::optional<std::string_view> WireString({ename} value);",
                  f"    static std::optional<{ename}> {ename}FromWireString(std::string_view text);", ""]
    for sname, keys in rec["subs"].items():
        lines += [f"    struct {sname} {{", f"        {sname}() = default;",
                  f"        {'explicit ' if len(keys) == 1 else ''}{sname}({signature(keys)});", ""]
        lines += member_lines(keys, "        ")
        lines += ["    };", ""]
    params = params_of(rec["keys"])
    lines.append(f"    {name}() = default;")
    lines.append(f"    {'explicit ' if len(params) == 1 else ''}{name}({signature(rec['keys'])});")
    lines += ["", "    std::string ToJson() const override;",
              f"    std::string GetName() const override {{ return \"{name}\"; }}",
              f"    std::unique_ptr<IGeneratedDataSchema> Clone() const override {{ return std::make_unique<{name}>(*this); }}",
              "    // Fails with RecordError when a check fails and with the JSON library's error when the",
              "    // text is no JSON object.",
              f"    static {name} FromJson(std::string_view json);", ""]
    lines += member_lines(rec["keys"], "    ")
    lines += ["};", "", "}  // namespace parlor", ""]
    return "\n".join(lines)


def bound_literal(k, value):
    if k["kind"] == "integer":
        return f"std::int64_t{{{value}}}"
    return f"{value}.0" if isinstance(value, int) else repr(value)


def check_lines(k, value, path, pad):
    out = []
    if k["kind"] in ("integer", "number") and k["min"] is not None:
        if k["max"] is not None:
            out.append(f"{pad}schemas::CheckValue({path}, {value}, {bound_literal(k, k['min'])}, "
                       f"{bound_literal(k, k['max'])}, \"{bound_text(k['min'])}\", \"{bound_text(k['max'])}\");")
        else:
            out.append(f"{pad}schemas::CheckValue({path}, {value}, {bound_literal(k, k['min'])}, "
                       f"\"{bound_text(k['min'])}\");")
    elif k["kind"] == "string" and (k["min_length"] is not None or k["max_length"] is not None):
        lo = f"std::size_t{{{k['min_length']}}}" if k["min_length"] is not None else "std::nullopt"
        hi = f"std::size_t{{{k['max_length']}}}" if k["max_length"] is not None else "std::nullopt"
        out.append(f"{pad}schemas::CheckLength({path}, {value}, {lo}, {hi});")
    return out


def enum_error(rec, enum, path, value_text, reading):
    members = rec["enums"][enum]
    if len(members) == 1:
        return f"schemas::SingleMemberEnumError(\"{enum}\", {'true' if reading else 'false'})"
    wires = ", ".join(sorted(w for _, w in members))
    return f"schemas::EnumError({path}, {value_text}, {c_string(wires)})"


SCALAR_WRITES = {"integer": "writer.Integer({key}, {v});", "number": "writer.Number({key}, {v});",
                 "string": "writer.String({key}, {v});", "boolean": "writer.Boolean({key}, {v});",
                 "uuid": "writer.String({key}, {v}.ToString('D'));",
                 "timestamp": "writer.String({key}, {v}.ToIsoUtc());", "json": "writer.Raw({key}, {v});",
                 "minigame": "writer.String({key}, schemas::MiniGameWireString({v}));",
                 "levelvariant": "writer.String({key}, schemas::LevelVariantWireString({v}));",
                 "bottombar": "writer.String({key}, schemas::BottomBarTabWireString({v}));"}


def write_value(rec, k, v, key, path, pad):
    """Lines writing the non-null value `v` of key `k` under the C++ key expression `key`."""
    kind = k["kind"]
    body = check_lines(k, v, path, pad)
    if kind in SCALAR_WRITES:
        body.append(pad + SCALAR_WRITES[kind].format(key=key, v=v))
    elif kind == "enum":
        body += [f"{pad}{{",
                 f"{pad}    const auto wire = {rec['name']}::WireString({v});",
                 f"{pad}    if (!wire)",
                 f"{pad}        throw {enum_error(rec, k['enum'], path, f'std::to_string(static_cast<std::int32_t>({v}))', False)};",
                 f"{pad}    writer.String({key}, *wire);", f"{pad}}}"]
    elif kind == "object":
        body += [f"{pad}writer.BeginObject({key});",
                 f"{pad}Write{k['element']}(writer, {v}, std::string({path}) + \".\");",
                 f"{pad}writer.EndObject();"]
    else:  # list
        element = k["element"]
        body += [f"{pad}writer.BeginArray({key});", f"{pad}for (std::size_t i = 0; i < {v}.size(); ++i) {{"]
        if element in rec["subs"]:
            body += [f"{pad}    writer.BeginObject({{}});",
                     f"{pad}    Write{element}(writer, {v}[i], std::string({path}) + \"[\" + std::to_string(i) + \"].\");",
                     f"{pad}    writer.EndObject();"]
        else:
            inner = dict(k, kind=element, nullable=False, min=None, max=None, min_length=None, max_length=None)
            body += write_value(rec, inner, f"{v}[i]", "{}", path, pad + "    ")
        body.append(f"{pad}}}")
        body.append(f"{pad}writer.EndArray();")
    return body


def write_lines(rec, k, path):
    key = c_string(k["key"])
    value = f"(*{k['prop']})"
    body = write_value(rec, k, value, key, path, "        ")
    if k["presence"] == "always":
        return [f"    if (!{k['prop']}) {{", f"        writer.Null({key});", "    } else {"] + body + ["    }"]
    return [f"    if ({k['prop']}) {{"] + body + ["    }"]


SCALAR_READS = {"integer": "{r}.AsInteger({p})", "number": "{r}.AsNumber({p})", "string": "{r}.AsString({p})",
                "boolean": "{r}.AsBoolean({p})", "json": "{r}.AsRaw()",
                "uuid": "schemas::ReadUuid({p}, {r}.AsString({p}))",
                "timestamp": "schemas::ReadTimeStamp({p}, {r}.AsString({p}))",
                "minigame": "schemas::ReadMiniGame({p}, {r}.AsString({p}))",
                "levelvariant": "schemas::ReadLevelVariant({p}, {r}.AsString({p}))",
                "bottombar": "schemas::ReadBottomBarTab({p}, {r}.AsString({p}))"}


def read_value(rec, k, r, path, target, pad):
    """Lines reading the non-null value at the reader view `r` into `target`."""
    kind = k["kind"]
    if kind in SCALAR_READS:
        expr = SCALAR_READS[kind].format(r=r, p=path)
        checks = check_lines(k, "value", path, pad + "    ")
        if not checks:
            return [f"{pad}{target} = {expr};"]
        return [f"{pad}{{", f"{pad}    const auto value = {expr};"] + checks + [f"{pad}    {target} = value;", f"{pad}}}"]
    if kind == "enum":
        return [f"{pad}{{", f"{pad}    const auto text = {r}.AsString({path});",
                f"{pad}    const auto member = {rec['name']}::{k['enum']}FromWireString(text);",
                f"{pad}    if (!member)", f"{pad}        throw {enum_error(rec, k['enum'], path, 'text', True)};",
                f"{pad}    {target} = *member;", f"{pad}}}"]
    if kind == "object":
        return [f"{pad}{target} = Read{k['element']}({r}, std::string({path}) + \".\");"]
    element = k["element"]
    lines = [f"{pad}{{", f"{pad}    const auto items = {r}.AsList({path});", f"{pad}    {base_type(k)} list;",
             f"{pad}    list.reserve(items.size());", f"{pad}    for (std::size_t i = 0; i < items.size(); ++i) {{"]
    if element in rec["subs"]:
        lines.append(f"{pad}        list.push_back(Read{element}(items[i], std::string({path}) + \"[\" + std::to_string(i) + \"].\"));")
    else:
        inner = dict(k, kind=element, nullable=False, min=None, max=None, min_length=None, max_length=None)
        lines += [f"{pad}        const std::string itemPath = std::string({path}) + \"[\" + std::to_string(i) + \"]\";",
                  f"{pad}        list.push_back({SCALAR_READS[element].format(r='items[i]', p='itemPath')});"]
    lines += [f"{pad}    }}", f"{pad}    {target} = std::move(list);", f"{pad}}}"]
    return lines


def read_lines(rec, k, target, path, source):
    key = c_string(k["key"])
    # A null has no length: a length-checked string refuses it like a value of the wrong kind.
    null_ok = k["nullable"] and not (k["kind"] == "string" and (k["min_length"] is not None or k["max_length"] is not None))
    lines = [f"    if ({source}.Has({key})) {{", f"        const auto item = {source}.Get({key});"]
    if null_ok:
        lines += ["        if (item.IsNull()) {", f"            {target}.reset();", "        } else {"]
        lines += read_value(rec, k, "item", path, target, "            ")
        lines.append("        }")
    else:
        lines += read_value(rec, k, "item", path, target, "        ")
    lines.append("    }")
    return lines


def ctor_lines(owner, keys):
    inits = []
    for k in keys:
        if k["key"] == "schema_version":
            continue
        arg = camel(pascal(k["key"]))
        moved = k["kind"] in ALWAYS_NULLABLE or k["kind"] == "timestamp"
        inits.append(f"{k['prop']}({'std::move(' + arg + ')' if moved else arg})")
    return [f"{owner}({signature(keys)})", "    : " + ",\n      ".join(inits) + " {}", ""]


def source(rec):
    name = rec["name"]
    lines = [f"// Generated from schemas/analytics/{rec['source']}; change that file, not this one.",
             f"#include \"Schemas/GeneratedCode/{name}.h\"", "", "#include <array>", "#include <utility>", "",
             '#include "Schemas/Runtime/RecordChecks.h"', '#include "Schemas/Runtime/RecordReader.h"',
             '#include "Schemas/Runtime/RecordWriter.h"', "", "namespace parlor {", ""]
    for ename, members in rec["enums"].items():
        table = f"{name}{ename}Wires"
        lines += ["namespace {", f"constexpr std::array<std::string_view, {len(members)}> {table}{{"]
        lines += [f"    {c_string(wire)}," for _, wire in members]
        lines += ["};", "}  // namespace", ""]
        lines += [f"std::optional<std::string_view> {name}::WireString({ename} value) {{",
                  "    const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(value));",
                  f"    if (static_cast<std::int32_t>(value) < 0 || index >= {table}.size())",
                  "        return std::nullopt;",
                  f"    return {table}[index];", "}", "",
                  f"std::optional<{name}::{ename}> {name}::{ename}FromWireString(std::string_view text) {{",
                  f"    for (std::size_t i = 0; i < {table}.size(); ++i)",
                  f"        if ({table}[i] == text)",
                  f"            return static_cast<{ename}>(i);",
                  "    return std::nullopt;", "}", ""]
    if rec["subs"]:
        lines.append("namespace {")
        for sname, keys in rec["subs"].items():
            lines += [f"void Write{sname}(schemas::RecordWriter& writer, const {name}::{sname}& value, "
                      "[[maybe_unused]] const std::string& prefix) {"]
            for k in keys:
                path = f"prefix + {c_string(k['key'])}"
                key = c_string(k["key"])
                prop = f"value.{k['prop']}"
                if not k["nullable"]:
                    lines += ["    {"] + write_value(rec, k, prop, key, path, "        ") + ["    }"]
                elif k["presence"] == "always":
                    lines += [f"    if (!{prop}) {{", f"        writer.Null({key});", "    } else {"]
                    lines += write_value(rec, k, f"(*{prop})", key, path, "        ") + ["    }"]
                else:
                    lines += [f"    if ({prop}) {{"] + write_value(rec, k, f"(*{prop})", key, path, "        ") + ["    }"]
            lines += ["}", ""]
            lines += [f"{name}::{sname} Read{sname}(const schemas::RecordReader& object, const std::string& prefix) {{",
                      "    object.ExpectObject(prefix.substr(0, prefix.size() - 1));",
                      f"    {name}::{sname} result;"]
            for k in keys:
                lines += read_lines(rec, k, f"result.{k['prop']}", f"prefix + {c_string(k['key'])}", "object")
            lines += ["    return result;", "}", ""]
        lines += ["}  // namespace", ""]
        for sname, keys in rec["subs"].items():
            lines += ctor_lines(f"{name}::{sname}::{sname}", keys)
    lines += ctor_lines(f"{name}::{name}", rec["keys"])
    lines += [f"std::string {name}::ToJson() const {{", "    schemas::RecordWriter writer;"]
    for k in rec["keys"]:
        key = c_string(k["key"])
        if not k["nullable"]:
            lines += ["    {"] + write_value(rec, k, k["prop"], key, key, "        ") + ["    }"]
        else:
            lines += write_lines(rec, k, key)
    lines += ["    return writer.Finish();", "}", "",
              f"{name} {name}::FromJson(std::string_view json) {{",
              "    const auto reader = schemas::RecordReader::Parse(json);",
              f"    {name} record;"]
    for k in rec["keys"]:
        lines += read_lines(rec, k, f"record.{k['prop']}", c_string(k["key"]), "reader")
    lines += ["    return record;", "}", "", "}  // namespace parlor", ""]
    return "\n".join(lines)


def catalogue(records):
    names = sorted(rec["name"] for rec in records)
    lines = ["// Generated from schemas/analytics; every record, for code that treats them alike.", "#pragma once", ""]
    lines += [f'#include "Schemas/GeneratedCode/{name}.h"' for name in names]
    lines += ["", "// X(Record) once per record.", "#define PARLOR_ANALYTICS_RECORDS(X) \\"]
    more = " \\"
    lines += [f"    X({name}){more if i + 1 < len(names) else ''}" for i, name in enumerate(names)]
    return "\n".join(lines) + "\n"


def current_text(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except OSError:
        return None


def main(argv):
    check = len(argv) > 1 and argv[1] == "--check"
    if check:
        argv = argv[:1] + argv[2:]
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    out_dir = argv[1]
    try:
        records = [load(path) for path in argv[2:]]
    except SchemaError as e:
        print(f"generate_records: {e}", file=sys.stderr)
        return 1
    if not check:
        os.makedirs(out_dir, exist_ok=True)
    stale = []
    outputs = [(os.path.join(out_dir, "AllRecords.h"), catalogue(records))]
    for rec in records:
        outputs += [(os.path.join(out_dir, rec["name"] + ".h"), header(rec)),
                    (os.path.join(out_dir, rec["name"] + ".cpp"), source(rec))]
    for path, text in outputs:
        if current_text(path) == text:
            continue
        if check:
            stale.append(path)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    for path in stale:
        print(f"generate_records: {path} differs from its schema", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
