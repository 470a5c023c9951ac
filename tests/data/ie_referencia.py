# IE check digits computed state by state, each written from the state's own calculation
# procedure and independent of the program's rule table; a number must also have the
# prefix or characters that the rule set admits. Usage: python3 ie_referencia.py <csv>
import re, sys, csv

def dig(s): return [int(c) for c in s]

def m11(sum_, ten=0, eleven=0):
    d = 11 - sum_ % 11
    return ten if d == 10 else eleven if d == 11 else d

def wsum(ds, ws): return sum(a*b for a, b in zip(ds, ws))

def std9(n):  # 8 digits + DV, weights 9..2
    return m11(wsum(dig(n[:8]), range(9, 1, -1))) == int(n[8])

def ie(uf, n):
    n = n.strip().upper()
    for c in './-': n = n.replace(c, '')
    if n == 'ISENTO': return True
    if not n: return False
    if uf == 'AC':
        if len(n) == 9:
            return bool(re.fullmatch(r'01\d{7}', n)) and std9(n)
        if not re.fullmatch(r'01\d{11}', n): return False
        d1 = m11(wsum(dig(n[:11]), [4,3,2,9,8,7,6,5,4,3,2]))
        d2 = m11(wsum(dig(n[:11]) + [d1], [5,4,3,2,9,8,7,6,5,4,3,2]))
        return n[11:] == f'{d1}{d2}'
    if uf == 'AL':
        if not re.fullmatch(r'24\d{7}', n): return False
        r = (wsum(dig(n[:8]), range(9, 1, -1)) * 10) % 11
        return (0 if r == 10 else r) == int(n[8])
    if uf == 'AP':
        if not re.fullmatch(r'03\d{7}', n): return False
        v = int(n[:8])
        if v <= 3017000: p, d = 5, 0
        elif v <= 3019022: p, d = 9, 1
        else: p, d = 0, 0
        s = p + wsum(dig(n[:8]), range(9, 1, -1))
        dv = 11 - s % 11
        dv = 0 if dv == 10 else d if dv == 11 else dv
        return dv == int(n[8])
    if uf in ('AM', 'ES', 'SC', 'SE'):
        return bool(re.fullmatch(r'\d{9}', n)) and std9(n)
    if uf == 'TO':
        if len(n) == 11:
            if not re.fullmatch(r'29[09][1239]\d{7}', n): return False
            b = n[:2] + n[4:10]
            return m11(wsum(dig(b), range(9, 1, -1))) == int(n[10])
        return bool(re.fullmatch(r'\d{9}', n)) and std9(n)
    if uf == 'BA':
        if len(n) == 8:  # classic 8-digit form: first digit picks the modulus
            mod = 10 if n[0] in '0123458' else 11
            base = dig(n[:6])
            def f(s):
                r = s % mod
                if mod == 10: return 0 if r == 0 else 10 - r
                return 0 if r < 2 else 11 - r
            d2 = f(wsum(base, [7,6,5,4,3,2]))
            d1 = f(wsum(base + [d2], [8,7,6,5,4,3,2]))
            return n[6:] == f'{d1}{d2}'
        if not re.fullmatch(r'\d{9}', n): return False
        mod = 10 if n[1] in '0123458' else 11
        base = dig(n[:7])
        def f(s):
            r = s % mod
            if mod == 10: return 0 if r == 0 else 10 - r
            return 0 if r < 2 else 11 - r
        d2 = f(wsum(base, [8,7,6,5,4,3,2]))
        d1 = f(wsum(base + [d2], [9,8,7,6,5,4,3,2]))
        return n[7:] == f'{d1}{d2}'
    if uf == 'CE':
        return bool(re.fullmatch(r'0\d{8}', n)) and std9(n)
    if uf == 'DF':
        if not re.fullmatch(r'0[78]\d{11}', n): return False
        d1 = m11(wsum(dig(n[:11]), [4,3,2,9,8,7,6,5,4,3,2]))
        d2 = m11(wsum(dig(n[:11]) + [d1], [5,4,3,2,9,8,7,6,5,4,3,2]))
        return n[11:] == f'{d1}{d2}'
    if uf == 'GO':
        # Prefixes 10, 11 and 15; 20 to 29 issued since 2023.
        if not re.fullmatch(r'(1[015]|2\d)\d{7}', n): return False
        s = wsum(dig(n[:8]), range(9, 1, -1))
        r = s % 11
        v = int(n[:8])
        if r == 0: dv = 0
        elif r == 1: dv = 1 if 10103105 <= v <= 10119997 else 0
        else: dv = 11 - r
        return dv == int(n[8])
    if uf == 'MA': return bool(re.fullmatch(r'12\d{7}', n)) and std9(n)
    if uf == 'MS': return bool(re.fullmatch(r'28\d{7}', n)) and std9(n)
    if uf == 'PA': return bool(re.fullmatch(r'(15|75)\d{7}', n)) and std9(n)  # 75 since 2024
    if uf == 'PB': return bool(re.fullmatch(r'16\d{7}', n)) and std9(n)
    if uf == 'PI': return bool(re.fullmatch(r'19\d{7}', n)) and std9(n)
    if uf == 'MT':
        if len(n) == 9: n = '00' + n
        if not re.fullmatch(r'\d{11}', n): return False
        return m11(wsum(dig(n[:10]), [3,2,9,8,7,6,5,4,3,2])) == int(n[10])
    if uf == 'MG':
        if not re.fullmatch(r'\d{13}', n): return False
        b = n[:3] + '0' + n[3:11]
        s = 0
        for i, c in enumerate(b):
            p = int(c) * (1 if i % 2 == 0 else 2)
            s += p // 10 + p % 10
        d1 = (10 - s % 10) % 10
        d2 = m11(wsum(dig(n[:11]) + [d1], [3,2,11,10,9,8,7,6,5,4,3,2]))
        return n[11:] == f'{d1}{d2}'
    if uf == 'PR':
        if not re.fullmatch(r'\d{10}', n): return False
        d1 = m11(wsum(dig(n[:8]), [3,2,7,6,5,4,3,2]))
        d2 = m11(wsum(dig(n[:8]) + [d1], [4,3,2,7,6,5,4,3,2]))
        return n[8:] == f'{d1}{d2}'
    if uf == 'PE':
        if len(n) == 14:
            if not re.fullmatch(r'18[1-9]\d{11}', n): return False
            d = 11 - wsum(dig(n[:13]), [5,4,3,2,1,9,8,7,6,5,4,3,2]) % 11
            if d > 9: d -= 10
            return d == int(n[13])
        if not re.fullmatch(r'\d{9}', n): return False
        d1 = m11(wsum(dig(n[:7]), [8,7,6,5,4,3,2]))
        d2 = m11(wsum(dig(n[:7]) + [d1], [9,8,7,6,5,4,3,2]))
        return n[7:] == f'{d1}{d2}'
    if uf == 'RJ':
        if not re.fullmatch(r'\d{8}', n): return False  # any first digit
        return m11(wsum(dig(n[:7]), [2,7,6,5,4,3,2])) == int(n[7])
    if uf == 'RN':
        if len(n) == 9:
            if not re.fullmatch(r'20\d{7}', n): return False
            r = wsum(dig(n[:8]), range(9, 1, -1)) * 10 % 11
        else:
            if not re.fullmatch(r'20\d{8}', n): return False
            r = wsum(dig(n[:9]), range(10, 1, -1)) * 10 % 11
        return (0 if r == 10 else r) == int(n[-1])
    if uf == 'RS':
        if not re.fullmatch(r'\d{10}', n): return False
        return m11(wsum(dig(n[:9]), [2,9,8,7,6,5,4,3,2])) == int(n[9])
    if uf == 'RO':
        if len(n) == 9:
            if not re.fullmatch(r'[1-9]\d{8}', n): return False
            d = 11 - wsum(dig(n[3:8]), [6,5,4,3,2]) % 11
            if d > 9: d -= 10
            return d == int(n[8])
        if not re.fullmatch(r'\d{14}', n): return False
        d = 11 - wsum(dig(n[:13]), [6,5,4,3,2,9,8,7,6,5,4,3,2]) % 11
        if d > 9: d -= 10
        return d == int(n[13])
    if uf == 'RR':
        if not re.fullmatch(r'24\d{7}', n): return False
        return wsum(dig(n[:8]), range(1, 9)) % 9 == int(n[8])
    if uf == 'SP':
        if n.startswith('P'):
            if not re.fullmatch(r'P\d{12}', n): return False
            d1 = wsum(dig(n[1:9]), [1,3,4,5,6,7,8,10]) % 11 % 10
            return d1 == int(n[9])
        if not re.fullmatch(r'\d{12}', n): return False
        d1 = wsum(dig(n[:8]), [1,3,4,5,6,7,8,10]) % 11 % 10
        d2 = wsum(dig(n[:11]), [3,2,10,9,8,7,6,5,4,3,2]) % 11 % 10
        return int(n[8]) == d1 and int(n[11]) == d2
    return False

if __name__ == '__main__':
    for row in csv.DictReader(open(sys.argv[1])):
        got = ie(row['uf'], row['numero'])
        exp = row['valido'] == 'S'
        flag = '' if got == exp else '   <-- DISAGREES'
        print(f"{row['uf']} {row['numero']:>15} doc={row['valido']} table={'S' if got else 'N'} {row['regra']}{flag}")
