#!/usr/bin/env python3
"""Prints the faulting thread's stack of one of the program's crash reports.

    read-crash.py DUMP.dmp DEBUG_FILE

DEBUG_FILE is the debugging information of the very build that crashed
(Halcyra-VERSION.debug of its release). The stack is unwound with the call
frame information in that file; where a frame lies outside the program (in a
system library, which the file does not describe), the walk goes on from the
next address on the stack that lies in the program, and says so. Function
names and source lines come from addr2line.
"""
import bisect
import re
import struct
import subprocess
import sys

TOOLS = "x86_64-w64-mingw32-"
THREAD_LIST, MODULE_LIST, MEMORY_LIST, EXCEPTION = 3, 4, 5, 6
# Offsets of the registers in the x64 CONTEXT record.
CONTEXT_REGISTERS = {"rax": 120, "rcx": 128, "rdx": 136, "rbx": 144, "rsp": 152, "rbp": 160, "rsi": 168,
                     "rdi": 176, "r8": 184, "r9": 192, "r10": 200, "r11": 208, "r12": 216, "r13": 224,
                     "r14": 232, "r15": 240, "rip": 248}
EXCEPTION_NAMES = {0xC0000005: "access violation", 0xC0000094: "integer division by zero",
                   0xC00000FD: "stack overflow", 0xC000001D: "illegal instruction", 0x80000003: "breakpoint",
                   0xC0000409: "stack buffer overrun"}
MOST_FRAMES = 64


class Dump:
    def __init__(self, data):
        self.data = data
        signature, _, count, directory = struct.unpack_from("<4sIII", data, 0)
        if signature != b"MDMP":
            raise ValueError("not a minidump")
        self.streams = {}
        for index in range(count):
            kind, size, rva = struct.unpack_from("<III", data, directory + 12 * index)
            self.streams[kind] = (rva, size)
        self.memory = []
        if MEMORY_LIST in self.streams:
            rva, _ = self.streams[MEMORY_LIST]
            (ranges,) = struct.unpack_from("<I", data, rva)
            for index in range(ranges):
                start, size, at = struct.unpack_from("<QII", data, rva + 4 + 16 * index)
                self.memory.append((start, size, at))
        for thread in self.threads().values():
            self.memory.append(thread["stack"])

    def threads(self):
        rva, _ = self.streams[THREAD_LIST]
        (count,) = struct.unpack_from("<I", self.data, rva)
        found = {}
        for index in range(count):
            at = rva + 4 + 48 * index
            thread_id, = struct.unpack_from("<I", self.data, at)
            start, size, memory_rva, _, context_rva = struct.unpack_from("<QIIII", self.data, at + 24)
            found[thread_id] = {"stack": (start, size, memory_rva), "context": context_rva}
        return found

    def modules(self):
        rva, _ = self.streams[MODULE_LIST]
        (count,) = struct.unpack_from("<I", self.data, rva)
        found = []
        for index in range(count):
            at = rva + 4 + 108 * index
            base, size, _, _, name_rva = struct.unpack_from("<QIIII", self.data, at)
            (length,) = struct.unpack_from("<I", self.data, name_rva)
            name = self.data[name_rva + 4:name_rva + 4 + length].decode("utf-16-le")
            found.append({"base": base, "size": size, "name": name})
        return found

    def exception(self):
        rva, _ = self.streams[EXCEPTION]
        thread_id, = struct.unpack_from("<I", self.data, rva)
        code, _, _, address = struct.unpack_from("<IIQQ", self.data, rva + 8)
        _, context_rva = struct.unpack_from("<II", self.data, rva + 160)
        return thread_id, code, address, context_rva

    def registers(self, context_rva):
        return {name: struct.unpack_from("<Q", self.data, context_rva + offset)[0]
                for name, offset in CONTEXT_REGISTERS.items()}

    def read64(self, address):
        for start, size, at in self.memory:
            if start <= address and address + 8 <= start + size:
                return struct.unpack_from("<Q", self.data, at + address - start)[0]
        return None

    def stack_of(self, thread_id):
        return self.threads()[thread_id]["stack"]


class FrameTable:
    """The call frame information of the build, as objdump interprets it."""

    def __init__(self, debug_file):
        text = subprocess.run([TOOLS + "objdump", "--dwarf=frames-interp", debug_file], check=True,
                              capture_output=True, text=True).stdout
        self.entries = []
        entry = None
        for line in text.splitlines():
            fde = re.search(r"FDE cie=\S+ pc=([0-9a-f]+)\.\.([0-9a-f]+)", line)
            if fde:
                entry = {"start": int(fde.group(1), 16), "end": int(fde.group(2), 16), "rows": [], "columns": []}
                self.entries.append(entry)
                continue
            if entry is None:
                continue
            if line.strip().startswith("LOC"):
                entry["columns"] = line.split()[2:]
            elif re.match(r"^[0-9a-f]{16} ", line):
                fields = line.split()
                entry["rows"].append((int(fields[0], 16), fields[1], dict(zip(entry["columns"], fields[2:]))))
            elif not line.strip():
                entry = None if entry and entry["rows"] else entry
        self.entries.sort(key=lambda found: found["start"])
        self.starts = [found["start"] for found in self.entries]

    def row(self, address):
        index = bisect.bisect_right(self.starts, address) - 1
        if index < 0 or not self.entries[index]["start"] <= address < self.entries[index]["end"]:
            return None
        rows = [row for row in self.entries[index]["rows"] if row[0] <= address]
        return rows[-1] if rows else None


def image_layout(debug_file):
    headers = subprocess.run([TOOLS + "objdump", "-p", debug_file], check=True, capture_output=True,
                             text=True).stdout
    base = int(re.search(r"^ImageBase\s+([0-9a-f]+)", headers, re.M).group(1), 16)
    size = int(re.search(r"^SizeOfImage\s+([0-9a-f]+)", headers, re.M).group(1), 16)
    return base, size


def unwind(dump, table, registers, module, image_base, stack):
    """The frames as (address in the build, how it was found), innermost first."""
    frames = []
    stack_end = stack[0] + stack[1]
    first = True
    how = "fault"
    while len(frames) < MOST_FRAMES:
        pc = registers["rip"]
        if module["base"] <= pc < module["base"] + module["size"]:
            linked = pc - module["base"] + image_base
            frames.append((linked, how))
            # A return address points after its call: the call is what is looked up.
            row = table.row(linked if first else linked - 1)
            if row is None:
                break
            _, cfa_rule, rules = row
            rule = re.match(r"(r\w+)\+(\d+)$", cfa_rule)
            if rule is None:
                break
            cfa = registers[rule.group(1)] + int(rule.group(2))
            restored = dict(registers)
            for name, place in rules.items():
                saved = re.match(r"c-(\d+)$", place)
                if saved is None:
                    continue
                value = dump.read64(cfa - int(saved.group(1)))
                if value is None:
                    return frames
                restored["rip" if name == "ra" else name] = value
            restored["rsp"] = cfa
            registers = restored
            how = "call frame information"
        else:
            frames.append((pc, "outside the program"))
            # The next address on the stack that lies in the program's code.
            slot = registers["rsp"]
            while slot + 8 <= stack_end:
                value = dump.read64(slot)
                if value is not None and module["base"] <= value < module["base"] + module["size"] and \
                        table.row(value - module["base"] + image_base - 1) is not None:
                    break
                slot += 8
            else:
                break
            registers = dict(registers, rip=value, rsp=slot + 8)
            how = "scanning the stack"
        first = False
        if not stack[0] <= registers["rsp"] <= stack_end or registers["rip"] == 0:
            break
    return frames


def describe(debug_file, addresses):
    """Function and source line of each address, inlined callers too."""
    if not addresses:
        return []
    output = subprocess.run([TOOLS + "addr2line", "-f", "-C", "-i", "-a", "-e", debug_file]
                            + [f"0x{address:x}" for address in addresses],
                            check=True, capture_output=True, text=True).stdout.splitlines()
    described = []
    for line in output:
        if line.startswith("0x"):
            described.append([])
        elif described:
            described[-1].append(line)
    return [list(zip(lines[0::2], lines[1::2])) for lines in described]


def main(dump_path, debug_file):
    with open(dump_path, "rb") as file:
        try:
            dump = Dump(file.read())
            exception = dump.exception()
        except (ValueError, KeyError, struct.error):
            sys.exit(f"read-crash: {dump_path} is not a crash report with an exception in it")
    image_base, image_size = image_layout(debug_file)
    modules = dump.modules()
    program = next((found for found in modules if found["size"] == image_size), None)
    if program is None:
        sys.exit(f"read-crash: {debug_file} is not the debugging information of a program in {dump_path}")
    thread_id, code, address, context_rva = exception
    registers = dump.registers(context_rva)
    print(f"{dump_path}: {EXCEPTION_NAMES.get(code, 'exception')} (0x{code:08X}) at 0x{address:x} "
          f"in thread {thread_id} of {program['name']}")
    frames = unwind(dump, FrameTable(debug_file), registers, program, image_base, dump.stack_of(thread_id))
    inside = [linked if index == 0 else linked - 1 for index, (linked, how) in enumerate(frames)
              if how != "outside the program"]
    places = iter(describe(debug_file, inside))
    for index, (linked, how) in enumerate(frames):
        if how == "outside the program":
            owner = next((found["name"] for found in modules
                          if found["base"] <= linked < found["base"] + found["size"]), "no module")
            print(f"#{index:<2} 0x{linked:016x} in {owner}")
            continue
        found_by = "" if how in ("fault", "call frame information") else f"  (found by {how})"
        calls = next(places)
        for depth, (function, line) in enumerate(calls):
            prefix = f"#{index:<2} 0x{linked:016x}" if depth == 0 else " " * 22
            inlined = "" if depth == len(calls) - 1 else " (inlined)"
            print(f"{prefix} {function}{inlined} at {line}{found_by if depth == 0 else ''}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
