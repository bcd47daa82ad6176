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

TYPES = {"integer", "number", "string", "boolean", "uuid", "minigame"}
RECORD_FIELDS = {"record", "version", "summary", "keys", "enums"}
KEY_FIELDS = {"key", "property", "type", "nullable", "presence", "min", "max", "min_length", "max_length"}


class SchemaError(Exception):
    pass


def pascal(key):
    return "".join(part[:1].upper() + part[1:] for part in key.split("_") if part)


def camel(name):
    return name[:1].lower() + name[1:]


def bound_text(value):
    return str(value) if isinstance(value, int) else repr(value)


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
    if not isinstance(version, int) or isinstance(version, bool) or version < 1:
        raise SchemaError(f"{where}: 'version' must be an integer >= 1")

    enums = {}
    for enum in doc.get("enums", []):
        ename = enum.get("name")
        if not isinstance(ename, str) or not ename.isidentifier():
            raise SchemaError(f"{where}: enumeration without a valid 'name'")
        members = enum.get("members")
        if not isinstance(members, list) or not members:
            raise SchemaError(f"{where}: enumeration '{ename}' has no members")
        names = [m.get("name") for m in members]
        if any(not isinstance(m, str) or not m.isidentifier() for m in names):
            raise SchemaError(f"{where}: enumeration '{ename}' has a member without a valid name")
        if names != sorted(names) or len(set(names)) != len(names):
            raise SchemaError(f"{where}: enumeration '{ename}' must list its members in ordinal order of their names")
        wires = [m.get("wire", m.get("name")) for m in members]
        if any(not isinstance(w, str) for w in wires) or len(set(wires)) != len(wires):
            raise SchemaError(f"{where}: enumeration '{ename}' has a missing or repeated wire string")
        enums[ename] = list(zip(names, wires))

    keys = doc.get("keys")
    if not isinstance(keys, list) or not keys:
        raise SchemaError(f"{where}: 'keys' must be a non-empty list")
    out = []
    for entry in keys:
        key = entry.get("key") if isinstance(entry, dict) else None
        if not isinstance(key, str) or not key:
            raise SchemaError(f"{where}: a key entry without 'key'")
        for field in entry:
            if field not in KEY_FIELDS:
                raise SchemaError(f"{where}: key '{key}': unknown field '{field}'")
        kind = entry.get("type")
        enum = None
        if isinstance(kind, str) and kind.startswith("enum "):
            enum = kind[5:]
            if enum not in enums:
                raise SchemaError(f"{where}: key '{key}': unknown enumeration '{enum}'")
            kind = "enum"
        elif kind not in TYPES:
            raise SchemaError(f"{where}: key '{key}': unknown type '{kind}'")
        presence = entry.get("presence")
        if presence not in ("always", "omitted"):
            raise SchemaError(f"{where}: key '{key}': 'presence' must be \"always\" or \"omitted\"")
        nullable = entry.get("nullable", kind == "string")
        if not isinstance(nullable, bool) or (kind == "string" and not nullable):
            raise SchemaError(f"{where}: key '{key}': 'nullable' must be a boolean (strings are always nullable)")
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
        if prop in enums:
            prop += "Value"
        out.append(dict(key=key, prop=prop, kind=kind, enum=enum, nullable=nullable, presence=presence,
                        min=entry.get("min"), max=entry.get("max"),
                        min_length=entry.get("min_length"), max_length=entry.get("max_length")))

    for earlier, later in zip(out, out[1:]):
        if not earlier["prop"] < later["prop"]:
            raise SchemaError(f"{where}: key '{later['key']}': keys must follow the ordinal order of their property names")
    version_keys = [k for k in out if k["key"] == "schema_version"]
    if len(version_keys) != 1 or version_keys[0]["kind"] != "integer" or version_keys[0]["nullable"] \
            or version_keys[0]["min"] != 1 or version_keys[0]["max"] is not None:
        raise SchemaError(f"{where}: key 'schema_version': must be one non-null integer key with min 1")
    if len({k["key"] for k in out}) != len(out):
        raise SchemaError(f"{where}: a key is listed twice")
    return dict(name=name, version=version, summary=doc.get("summary", ""), keys=out, enums=enums,
                source=where)


def cpp_type(k, record):
    base = {"integer": "std::int64_t", "number": "double", "string": "std::string", "boolean": "bool",
            "uuid": "Guid", "minigame": "MiniGameType"}.get(k["kind"])
    if k["kind"] == "enum":
        base = k["enum"]
    return f"std::optional<{base}>" if k["nullable"] else base


def c_string(text):
    return json.dumps(text, ensure_ascii=False)


def header(rec):
    name = rec["name"]
    lines = [f"// Generated from schemas/analytics/{rec['source']}; change that file, not this one.",
             "#pragma once", "", "#include <cstdint>", "#include <optional>", "#include <string>",
             "#include <string_view>", ""]
    if any(k["kind"] == "minigame" for k in rec["keys"]):
        lines.append('#include "Game/Core/MiniGameType.h"')
    lines.append('#include "Schemas/Interfaces/IGeneratedDataSchema.h"')
    if any(k["kind"] == "uuid" for k in rec["keys"]):
        lines.append('#include "Utilities/Guid.h"')
    lines += ["", "namespace parlor {", ""]
    if rec["summary"]:
        lines.append(f"// Analytics record \"{name}\": {rec['summary']}")
    lines += [f"class {name} final : public IGeneratedDataSchema {{", "public:",
              f"    static constexpr std::int64_t Version = {rec['version']};", ""]
    for ename, members in rec["enums"].items():
        lines.append(f"    enum class {ename} : std::int32_t {{")
        for index, (member, _) in enumerate(members):
            lines.append(f"        {member} = {index},")
        lines += ["    };",
                  f"    // The member's wire string; none for a number outside the members.",
                  f"    static std::optional<std::string_view> WireString({ename} value);",
                  f"    static std::optional<{ename}> {ename}FromWireString(std::string_view text);", ""]
    params = [k for k in reversed(rec["keys"]) if k["key"] != "schema_version"]
    lines.append(f"    {name}() = default;")
    signature = ", ".join(f"{cpp_type(k, rec)} {camel(pascal(k['key']))}" for k in params)
    lines.append(f"    {'explicit ' if len(params) == 1 else ''}{name}({signature});")
    lines += ["", "    std::string ToJson() const override;",
              f"    std::string GetName() const override {{ return \"{name}\"; }}",
              "    // Fails with RecordError when a check fails and with the JSON library's error when the",
              "    // text is no JSON object.",
              f"    static {name} FromJson(std::string_view json);", ""]
    for k in rec["keys"]:
        if k["key"] == "schema_version":
            lines.append("    std::int64_t SchemaVersion = Version;")
        elif k["nullable"]:
            lines.append(f"    {cpp_type(k, rec)} {k['prop']};")
        else:
            lines.append(f"    {cpp_type(k, rec)} {k['prop']}{{}};")
    lines += ["};", "", "}  // namespace parlor", ""]
    return "\n".join(lines)


def bound_literal(k, value):
    if k["kind"] == "integer":
        return f"std::int64_t{{{value}}}"
    return f"{value}.0" if isinstance(value, int) else repr(value)


def check_lines(k, value, indent):
    pad = " " * indent
    key = c_string(k["key"])
    out = []
    if k["kind"] in ("integer", "number"):
        if k["min"] is not None and k["max"] is not None:
            out.append(f"{pad}schemas::CheckValue({key}, {value}, {bound_literal(k, k['min'])}, {bound_literal(k, k['max'])}, "
                       f"\"{bound_text(k['min'])}\", \"{bound_text(k['max'])}\");")
        elif k["min"] is not None:
            out.append(f"{pad}schemas::CheckValue({key}, {value}, {bound_literal(k, k['min'])}, \"{bound_text(k['min'])}\");")
        elif k["kind"] == "number":
            out.append(f"{pad}schemas::CheckFinite({key}, {value});")
    elif k["kind"] == "string" and (k["min_length"] is not None or k["max_length"] is not None):
        lo = f"std::size_t{{{k['min_length']}}}" if k["min_length"] is not None else "std::nullopt"
        hi = f"std::size_t{{{k['max_length']}}}" if k["max_length"] is not None else "std::nullopt"
        out.append(f"{pad}schemas::CheckLength({key}, {value}, {lo}, {hi});")
    return out


def enum_error(rec, k, value_text, reading):
    members = rec["enums"][k["enum"]]
    if len(members) == 1:
        return f"schemas::SingleMemberEnumError(\"{k['enum']}\", {'true' if reading else 'false'})"
    wires = ", ".join(sorted(w for _, w in members))
    return f"schemas::EnumError({c_string(k['key'])}, {value_text}, {c_string(wires)})"


def write_lines(rec, k):
    key = c_string(k["key"])
    value = f"(*{k['prop']})" if k["nullable"] else k["prop"]
    body = check_lines(k, value, 8)
    kind = k["kind"]
    simple = {"integer": ("Integer", "{}"), "number": ("Number", "{}"), "string": ("String", "{}"),
              "boolean": ("Boolean", "{}"), "uuid": ("String", "{}.ToString('D')"),
              "minigame": ("String", "schemas::MiniGameWireString({})")}
    if kind in simple:
        method, form = simple[kind]
        body.append(f"        writer.{method}({key}, {form.format(value)});")
    else:
        body += [f"        const auto wire = WireString({value});",
                 f"        if (!wire)",
                 f"            throw {enum_error(rec, k, f'std::to_string(static_cast<std::int32_t>({value}))', False)};",
                 f"        writer.String({key}, *wire);"]
    if not k["nullable"]:
        return ["    {"] + body + ["    }"]
    if k["presence"] == "always":
        return [f"    if (!{k['prop']}) {{", f"        writer.Null({key});", "    } else {"] + body + ["    }"]
    return [f"    if ({k['prop']}) {{"] + body + ["    }"]


def read_lines(rec, k):
    key = c_string(k["key"])
    kind = k["kind"]
    lines = [f"    if (reader.Has({key})) {{"]
    null_ok = k["nullable"] and not (kind == "string" and (k["min_length"] is not None or k["max_length"] is not None))
    if null_ok:
        lines += [f"        if (reader.IsNull({key})) {{", f"            record.{k['prop']}.reset();", "        } else {"]
    pad = 12 if null_ok else 8
    p = " " * pad
    getter = {"integer": "Integer", "number": "Number", "string": "String", "boolean": "Boolean"}.get(kind, "String")
    lines.append(f"{p}const auto value = reader.{getter}({key});")
    if kind == "enum":
        lines += [f"{p}const auto member = {k['enum']}FromWireString(value);",
                  f"{p}if (!member)",
                  f"{p}    throw {enum_error(rec, k, 'value', True)};",
                  f"{p}record.{k['prop']} = *member;"]
    elif kind == "uuid":
        lines += [f"{p}record.{k['prop']} = schemas::ReadUuid({key}, value);"]
    elif kind == "minigame":
        lines += [f"{p}record.{k['prop']} = schemas::ReadMiniGame({key}, value);"]
    else:
        lines += check_lines(k, "value", pad)
        lines.append(f"{p}record.{k['prop']} = value;")
    if null_ok:
        lines.append("        }")
    lines.append("    }")
    return lines


def source(rec):
    name = rec["name"]
    lines = [f"// Generated from schemas/analytics/{rec['source']}; change that file, not this one.",
             f"#include \"Schemas/GeneratedCode/{name}.h\"", "", "#include <array>", "#include <utility>", "",
             '#include "Schemas/Runtime/RecordChecks.h"', '#include "Schemas/Runtime/RecordReader.h"',
             '#include "Schemas/Runtime/RecordWriter.h"', "", "namespace parlor {", ""]
    for ename, members in rec["enums"].items():
        lines.append("namespace {")
        table = f"{ename}Wires"
        lines.append(f"constexpr std::array<std::string_view, {len(members)}> {name}{table}{{")
        for _, wire in members:
            lines.append(f"    {c_string(wire)},")
        lines += ["};", "}  // namespace", ""]
        lines += [f"std::optional<std::string_view> {name}::WireString({ename} value) {{",
                  "    const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(value));",
                  f"    if (static_cast<std::int32_t>(value) < 0 || index >= {name}{table}.size())",
                  "        return std::nullopt;",
                  f"    return {name}{table}[index];", "}", "",
                  f"std::optional<{name}::{ename}> {name}::{ename}FromWireString(std::string_view text) {{",
                  f"    for (std::size_t i = 0; i < {name}{table}.size(); ++i)",
                  f"        if ({name}{table}[i] == text)",
                  f"            return static_cast<{ename}>(i);",
                  "    return std::nullopt;", "}", ""]
    params = [k for k in reversed(rec["keys"]) if k["key"] != "schema_version"]
    signature = ", ".join(f"{cpp_type(k, rec)} {camel(pascal(k['key']))}" for k in params)
    lines.append(f"{name}::{name}({signature})")
    inits = []
    for k in rec["keys"]:
        if k["key"] == "schema_version":
            continue
        arg = camel(pascal(k["key"]))
        moved = k["kind"] == "string"
        inits.append(f"{k['prop']}({'std::move(' + arg + ')' if moved else arg})")
    lines.append("    : " + ",\n      ".join(inits) + " {}")
    lines += ["", f"std::string {name}::ToJson() const {{", "    schemas::RecordWriter writer;"]
    for k in rec["keys"]:
        lines += write_lines(rec, k)
    lines += ["    return writer.Finish();", "}", "",
              f"{name} {name}::FromJson(std::string_view json) {{",
              "    const auto reader = schemas::RecordReader::Parse(json);",
              f"    {name} record;"]
    for k in rec["keys"]:
        lines += read_lines(rec, k)
    lines += ["    return record;", "}", "", "}  // namespace parlor", ""]
    return "\n".join(lines)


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
    for rec in records:
        for path, text in ((os.path.join(out_dir, rec["name"] + ".h"), header(rec)),
                           (os.path.join(out_dir, rec["name"] + ".cpp"), source(rec))):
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
